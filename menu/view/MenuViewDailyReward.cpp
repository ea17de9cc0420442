// The menu's daily reward control: the ready mark while today's chest waits, else the countdown to the next.

#include <string>

#include "menu/common/MenuHub.h"
#include "menu/dailyreward/DailyCalendar.h"
#include "menu/dailyreward/DailyRewardWeek.h"
#include "menu/view/MenuView.h"
#include "platform/time/DateTime.h"

namespace vq {

using daily::DailyRewardWeek;

void MenuView::CheckDailyReward() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    const platform::DateTime today = platform::DateTime::Today();
    DailyRewardWeek week(p->DailyRewardData);
    // A damaged record, or one dated ahead of today (a clock set back), is made sound first: a chest dated
    // ahead counts as today's, so it is not paid twice, and one dated days ahead does not keep the reward shut
    // for days.
    const bool repaired = week.Repair(today);
    // A missed day, or the day after the seventh chest, starts the week again.
    if (week.RestartIfDue(today) || repaired) MenuHub::SaveProfile();
    const bool taken = !week.IsReady(today);
    if (DailyRewardTaken) DailyRewardTaken->SetActive(!taken);
    if (DailyRewardTimerBg) DailyRewardTimerBg->SetActive(taken);
    isDailyRewardTimerActive = taken;
    dailyRewardOpens_ = week.NextChange(today);
    if (taken) UpdateDailyRewardTimer();
}

void MenuView::ResetDailyReward() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    DailyRewardWeek(p->DailyRewardData).Restart(platform::DateTime::Today());
    MenuHub::SaveProfile();
}

bool MenuView::UpdateDailyRewardTimer() {
    const platform::TimeSpan remaining = dailyRewardOpens_ - platform::DateTime::Now();
    if (DailyRewardTimer) DailyRewardTimer->SetText(daily::Countdown(remaining));
    // Over, or further away than a kept date allows (the clock was set back days): the week is read again.
    return remaining.Ticks() <= 0 || remaining > platform::TimeSpan::FromDays(2);
}

void MenuView::OnUpdate() {
    if (!isDailyRewardTimerActive || !UpdateDailyRewardTimer()) return;
    // The time is up: the next chest is ready (or the clock moved and the week is read again).
    isDailyRewardTimerActive = false;
    CheckDailyReward();
}

void MenuView::TEST_ADD_DAILY_REWRD_DAY() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    p->DailyRewardData.Day += 1;
    if (p->DailyRewardData.Day > DailyRewardWeek::ChestCount) ResetDailyReward();
    CheckDailyReward();
}

}  // namespace vq
