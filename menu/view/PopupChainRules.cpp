/*
 * Answers from the profile and the dates passed in whether a menu offer is due, and changes
 * nothing itself; the menu view opens popups, moves timers and restarts records on these answers.
 */
#include "menu/view/PopupChainRules.h"

#include "app/profile/Player.h"
#include "menu/common/MenuHub.h"

namespace vq {

bool PopupChainRules::NeedsBonusCharacters(const Player& p) {
    if (p.Coins >= BonusCoinsLimit) return false;
    const int entries = p.AvailableCharacters ? p.AvailableCharacters->Count() : 0;
    for (int id = 0; id < entries; ++id)
        if (MenuHub::PlaysLeft(p, id) > 0) return false;
    return true;
}

bool PopupChainRules::LeaguesReady(const Player& p) {
    return p.Cups >= LeaguesCups && (!p.LeaguesData || !p.LeaguesData->Players || p.LeaguesData->Players->empty());
}

bool PopupChainRules::RatePromptDue(const Player& p, int ratePopupShowed) {
    return ratePopupShowed == 0 && p.Cups >= RateCups && (p.CurrentWinStreak > 1 || p.LongestWinStreak >= 2);
}

bool PopupChainRules::HasDailyEvents(const Player& p) { return p.DailyEventsData && p.DailyEventsData->Events; }

PopupChainRules::Timer PopupChainRules::CheckTimer(platform::DateTime timer, platform::DateTime now,
                                                   double periodHours) {
    // A timer equal to now still waits. With a period of 96 hours, one 96 hours ahead waits and
    // one 97 hours ahead is TooFar.
    if (timer < now) return Timer::Due;
    if (timer > now.AddHours(periodHours)) return Timer::TooFar;
    return Timer::Waiting;
}

PopupChainRules::Piggy PopupChainRules::CheckPiggy(const WeekendPiggyData& piggy, platform::DateTime today) {
    const int days = (today - piggy.Date).Days();
    // A record from last Friday is 7 days old and can still show today; one from the Thursday
    // before it is 8 days old and restarts.
    if (days >= 8 || days < 0) return Piggy::Restart;
    if (piggy.Date.Date() == today.Date()) return Piggy::Hidden;
    return today.DayOfWeek() == platform::DayOfWeek::Friday && piggy.GamesPlayed > 0 ? Piggy::Show : Piggy::Hidden;
}

}  // namespace vq
