#pragma once
// Day counting of the menu's daily features. The times they store are local device time as written by
// DateTime::Now/Today; a stored time of UTC kind (a copy from elsewhere) is moved into the local zone first.
// Calendar days are counted on local dates; waits of hours are measured between instants, so a daylight-saving
// change or a repeated hour neither shortens nor stretches them.

#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace vq::daily {

/// The local calendar date of a stored time.
platform::DateTime LocalDate(platform::DateTime stored);
/// Whole calendar days from the date of `from` to the date of `to` (negative when `from` lies later).
int CalendarDays(platform::DateTime from, platform::DateTime to);
/// `to` − `from` between the instants the two stored times name.
platform::TimeSpan Between(platform::DateTime from, platform::DateTime to);
/// Hours, minutes and seconds of a wait as "hh:mm:ss", each with a leading 0 below 10; whole days count in the
/// hours ("24:00:00"), and a wait that is over reads "00:00:00".
std::string Countdown(platform::TimeSpan left);

/// The daily challenge may be played once in the 24 hours after `DailyChallengeTime`.
class ChallengeClock {
public:
    static constexpr int WaitHours = 24;

    /// A last challenge dated after `now` (a clock set back, or a damaged profile) would lock the button past
    /// its wait: it is brought back to `now`. True when the time changed (the caller saves).
    static bool BringBack(platform::DateTime& last, platform::DateTime now);
    /// What is left of the wait after the challenge of `last`; zero or less when it may be played. Never more
    /// than the wait itself.
    static platform::TimeSpan Left(platform::DateTime last, platform::DateTime now);
    static bool CanPlay(platform::DateTime last, platform::DateTime now) { return Left(last, now).Ticks() <= 0; }
};

}  // namespace vq::daily
