/*
 * Holds the process-wide clock behind a mutex and hands out shared ownership, so a caller keeps
 * its clock even when another is installed.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <mutex>

namespace platform {
namespace {

std::mutex clockMutex;

std::shared_ptr<const Clock>& Slot() {
    static std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

std::shared_ptr<const Clock> Clock::Current() {
    std::lock_guard lock(clockMutex);
    return Slot();
}

void Clock::SetCurrent(std::shared_ptr<const Clock> clock) {
    std::lock_guard lock(clockMutex);
    Slot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t SystemClock::UtcNowTicks() const {
    constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns: one second after the Unix epoch adds 1,000,000,000 / 100 = 10,000,000
    // ticks.
    return unixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

}  // namespace platform
