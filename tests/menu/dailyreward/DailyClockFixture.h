#pragma once
// A fixed clock in a zone with daylight saving (UTC + 1 in winter, + 2 from the last Sunday of March to the
// last Sunday of October 2024), and the ways to set it by local wall time or by UTC.

#include <gtest/gtest.h>

#include <memory>

#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/ManualClock.h"
#include "platform/time/TimeZone.h"
#include "platform/time/TransitionTimeZone.h"

namespace vq::testing {

class DailyClockTest : public ::testing::Test {
protected:
    static constexpr std::int64_t Hour = platform::TimeSpan::TicksPerHour;

    DailyClockTest() {
        platform::TimeZone::SetLocal(std::make_shared<platform::TransitionTimeZone>(
            Hour, std::vector<platform::TransitionTimeZone::Transition>{
                      {platform::DateTime(2024, 3, 31, 1, 0, 0).Ticks(), 2 * Hour},
                      {platform::DateTime(2024, 10, 27, 1, 0, 0).Ticks(), Hour},
                  }));
        platform::Clock::SetCurrent(clock);
    }
    ~DailyClockTest() override {
        platform::Clock::SetCurrent(nullptr);
        platform::TimeZone::ResetLocal();
    }

    /// A local wall time (a repeated hour taken as its second, standard instance).
    static platform::DateTime Local(int y, int mo, int d, int h = 12, int mi = 0) {
        return platform::DateTime(y, mo, d, h, mi, 0, platform::DateTimeKind::Local);
    }
    static platform::DateTime Utc(int y, int mo, int d, int h = 12, int mi = 0) {
        return platform::DateTime(y, mo, d, h, mi, 0, platform::DateTimeKind::Utc);
    }
    /// Sets the device clock (a local time is converted to its instant).
    void SetNow(platform::DateTime t) { clock->Set(t); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(Utc(2024, 6, 12));
};

}  // namespace vq::testing
