#include "menu/dailyreward/DailyRewardWeek.h"

#include "menu/dailyreward/DailyCalendar.h"

namespace vq::daily {

using platform::DateTime;
using platform::TimeSpan;

namespace {

/// Characters with an id up to this one are the four the game starts with.
constexpr int LastStartingCharacter = 3;
constexpr int ShortWindowMinutes = 15, LongWindowMinutes = 30;

/// A short bonus window: one still running for at least its length is kept, otherwise a new one starts now.
/// The windows are never set longer than half an hour, so one further ahead comes from a clock set back and is
/// replaced rather than kept for days.
void ShortWindow(DateTime& end, DateTime now) {
    const TimeSpan left = Between(now, end);
    if (left >= TimeSpan::FromMinutes(ShortWindowMinutes) && left <= TimeSpan::FromMinutes(LongWindowMinutes)) return;
    end = now.AddMinutes(ShortWindowMinutes);
}

}  // namespace

bool DailyRewardWeek::Repair(DateTime today) {
    bool changed = false;
    if (!r_.RewardTaken) {
        r_.RewardTaken = NewList<bool>();
        changed = true;
    }
    if (r_.RewardTaken->size() != ChestCount) {
        r_.RewardTaken->resize(ChestCount, false);
        changed = true;
    }
    if (r_.Day < 0 || r_.Day > ChestCount) {
        Restart(today);
        return true;
    }
    for (DateTime* date : {&r_.Time, &r_.TimeRewardTaken}) {
        if (CalendarDays(*date, today) >= -1) continue;
        *date = today;
        changed = true;
    }
    return changed;
}

bool DailyRewardWeek::RestartIfDue(DateTime today) {
    const int days = CalendarDays(r_.Time, today);
    if (days < 1 || (days == 1 && r_.Day != ChestCount)) return false;
    Restart(today);
    return true;
}

void DailyRewardWeek::Restart(DateTime today) {
    r_.Time = r_.TimeRewardTaken = today.AddDays(-1);
    r_.Day = 0;
    r_.RewardTaken = NewList<bool>();
    r_.RewardTaken->assign(ChestCount, false);
}

int DailyRewardWeek::EffectiveDay(DateTime today) const {
    if (r_.Day != 0 && CalendarDays(r_.TimeRewardTaken, today) <= 0) return r_.Day - 1;
    return r_.Day;
}

bool DailyRewardWeek::Taken(int index) const {
    return r_.RewardTaken && index >= 0 && index < static_cast<int>(r_.RewardTaken->size()) &&
           (*r_.RewardTaken)[static_cast<std::size_t>(index)];
}

DailyRewardChestState DailyRewardWeek::StateOf(int index, DateTime today) const {
    if (Taken(index)) return DailyRewardChestState::Collected;
    return EffectiveDay(today) >= index ? DailyRewardChestState::Active : DailyRewardChestState::Inactive;
}

bool DailyRewardWeek::IsReady(DateTime today) const {
    for (int i = 0; i < ChestCount; ++i)
        if (StateOf(i, today) == DailyRewardChestState::Active) return true;
    return false;
}

DateTime DailyRewardWeek::NextChange(DateTime today) const {
    DateTime latest = today;
    for (DateTime date : {LocalDate(r_.Time), LocalDate(r_.TimeRewardTaken)})
        if (date > latest) latest = date;
    return latest.AddDays(1);
}

bool DailyRewardWeek::Collect(int index, DateTime today) {
    // Only a chest shown as open may be collected, whatever asks for it.
    if (index < 0 || index >= ChestCount || !r_.RewardTaken || StateOf(index, today) != DailyRewardChestState::Active)
        return false;
    (*r_.RewardTaken)[static_cast<std::size_t>(index)] = true;
    if (index == r_.Day) {
        r_.Time = r_.TimeRewardTaken = today;
        ++r_.Day;
    }
    return true;
}

void PayChest(Player& player, int index, DateTime now, const std::vector<Character>& characters) {
    BonusData& bonus = player.BonusData;
    switch (index) {
        case 0: ShortWindow(bonus.BonusCoinsTime, now); break;
        case 1: bonus.BonusCoinsTime = now.AddMinutes(LongWindowMinutes); break;
        case 2: ShortWindow(bonus.BonusCupsTime, now); break;
        case 3: bonus.BonusCupsTime = now.AddMinutes(LongWindowMinutes); break;
        case 4:
        case 5: {
            // The plays are kept under the character's position in the table.
            if (!player.AvailableCharacters) player.AvailableCharacters = NewDictionary<int, int>();
            for (std::size_t k = 0; k < characters.size(); ++k)
                if (characters[k].Id() <= LastStartingCharacter)
                    (*player.AvailableCharacters)[static_cast<int>(k)] += index == 4 ? 1 : 2;
            break;
        }
        case 6: player.Coins += 100; break;
        default: break;
    }
}

}  // namespace vq::daily
