#pragma once
// Two games on their own virtual clocks kept in step through a small shared file: each side publishes how many
// frames its match has run, and a side that runs ahead of the other by more than a few frames waits for it.
// Without this, a game whose clock runs faster would see the friend's turn time out before the friend threw.
// Outside a match (zero published) neither side waits.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace vq::e2e {

class LockstepClock {
public:
    /// Frames a side may run ahead of the other.
    static constexpr std::int64_t Slack = 6;

    /// Opens (and, the first time, makes) the shared file; `side` is 0 or 1.
    LockstepClock(const std::filesystem::path& file, int side) : side_(side) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0) throw std::runtime_error("cannot open the clock file " + file.string());
        if (::ftruncate(fd, sizeof(Shared)) != 0) {
            ::close(fd);
            throw std::runtime_error("cannot size the clock file " + file.string());
        }
        void* p = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        if (p == MAP_FAILED) throw std::runtime_error("cannot map the clock file " + file.string());
        shared_ = static_cast<Shared*>(p);
    }
    ~LockstepClock() {
        Done();
        ::munmap(shared_, sizeof(Shared));
    }
    LockstepClock(const LockstepClock&) = delete;
    LockstepClock& operator=(const LockstepClock&) = delete;

    /// Frames this side's match has run (0: not in a match).
    void Publish(std::int64_t frames) { shared_->frames[side_].store(frames); }
    /// This side has stopped; the other no longer waits for it.
    void Done() { shared_->done[side_].store(1); }

    /// Waits while this side is ahead of the other by more than Slack frames (at most `limit` of wall time).
    void Wait(std::chrono::milliseconds limit = std::chrono::seconds(2)) const {
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const std::int64_t mine = shared_->frames[side_].load();
            const std::int64_t other = shared_->frames[1 - side_].load();
            if (mine == 0 || other == 0 || shared_->done[1 - side_].load() || mine <= other + Slack) return;
            if (std::chrono::steady_clock::now() >= until) return;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

private:
    struct Shared {
        std::atomic<std::int64_t> frames[2];
        std::atomic<std::int32_t> done[2];
    };
    static_assert(std::atomic<std::int64_t>::is_always_lock_free, "the shared clock needs lock-free counters");

    Shared* shared_ = nullptr;
    int side_ = 0;
};

}  // namespace vq::e2e
