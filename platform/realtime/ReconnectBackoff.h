#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

/// Delays between reconnection attempts: `first` × 2^attempt, moved up or down at random by up to
/// `randomization` of itself, and never above `max`.
class ReconnectBackoff {
public:
    ReconnectBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max, double randomization,
                     std::uint64_t seed);

    /// The delay before the next attempt; counts the attempt.
    std::chrono::milliseconds Next();
    /// Called after a successful connection: the next delay is the first one again.
    void Reset() { attempts_ = 0; }
    int Attempts() const { return attempts_; }

private:
    std::chrono::milliseconds first_;
    std::chrono::milliseconds max_;
    double randomization_;
    int attempts_ = 0;
    std::mt19937_64 random_;
};

}  // namespace platform
