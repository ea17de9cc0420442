#pragma once
// The seven-day calendar of the daily reward over the profile's record: which chest may be opened today, the
// collection, the start of a new week, and the chests' prizes. Days are local calendar days.

#include <vector>

#include "app/profile/Player.h"
#include "app/records/Character.h"
#include "app/records/Enums.h"
#include "platform/time/DateTime.h"

namespace vq::daily {

class DailyRewardWeek {
public:
    static constexpr int ChestCount = 7;

    explicit DailyRewardWeek(DailyRewardData& data) : r_(data) {}

    /// Makes a damaged or future-dated record sound: seven flags, and a day from 0 to 7 (another starts the
    /// week again). A date one day ahead (a clock moved back over midnight, a zone further west) is kept: the
    /// chest counts as taken today and the next opens the day after that date, as it would have. A date further
    /// ahead (a clock set back days, a damaged profile) is brought back to today, so the next opens at midnight
    /// rather than days later. True when anything changed.
    bool Repair(platform::DateTime today);
    /// Starts the week again after a missed day, or on the day after the seventh chest. True when it did.
    bool RestartIfDue(platform::DateTime today);
    /// The week from its first chest: yesterday's dates, day 0, no chest taken.
    void Restart(platform::DateTime today);

    /// The last chest that may be open today: `Day`, or the one before once a chest was taken today.
    int EffectiveDay(platform::DateTime today) const;
    DailyRewardChestState StateOf(int index, platform::DateTime today) const;
    /// A chest waits to be opened today.
    bool IsReady(platform::DateTime today) const;
    /// The local midnight at which the week next changes while no chest waits.
    platform::DateTime NextChange(platform::DateTime today) const;
    /// Marks chest `index` taken when it may be opened today; the week moves on a day when it is the running
    /// day's chest. False, with nothing changed, for any other chest.
    bool Collect(int index, platform::DateTime today);

private:
    bool Taken(int index) const;

    DailyRewardData& r_;
};

/// Pays chest `index`'s prize to the profile at local time `now`: a coin or cup bonus window (days 1 to 4),
/// plays of the four starting characters (days 5 and 6), or 100 coins (day 7).
void PayChest(Player& player, int index, platform::DateTime now, const std::vector<Character>& characters);

}  // namespace vq::daily
