#pragma once
// The waits of the store's timed rewards: the coins bonus every 24 hours, the character bonus every three
// hours, the free coins every two hours and the lucky wheel every three hours. Each counts from the stored local
// time it was last taken, between instants (daily::Between), so whole days count and a daylight-saving change
// neither shortens nor stretches a wait. A time dated after now (a clock set back, or a damaged profile) is
// brought back to now, so no wait lasts longer than its period; a time far back is simply over.

#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace vq::store {

class BonusClock {
public:
    static constexpr int CoinsBonusHours = 24, CharacterBonusHours = 3, FreeCoinsHours = 2, LuckyWheelHours = 3;

    /// Brings a time dated after `now` back to `now`; true when it changed (the caller saves).
    static bool BringBack(platform::DateTime& last, platform::DateTime now);
    /// What is left of a wait of `hours` after `last`; never more than the wait, zero or less once it is over.
    static platform::TimeSpan Left(platform::DateTime last, int hours, platform::DateTime now);
    /// The wait is over: less than one whole second is left.
    static bool IsOver(platform::TimeSpan left) { return left.Ticks() < platform::TimeSpan::TicksPerSecond; }
    /// The countdown as "HH:MM:SS" (whole days counted in the hours).
    static std::string Text(platform::TimeSpan left);
};

}  // namespace vq::store
