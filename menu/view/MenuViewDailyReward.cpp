// The menu's daily reward control: the ready mark while today's chest waits, else the countdown to the next.

#include <string>

#include "menu/common/MenuHub.h"
#include "menu/view/MenuView.h"
#include "platform/time/DateTime.h"

namespace vq {
namespace {

constexpr int ChestCount = 7;

std::string TwoDigits(int v) { return (v <= 9 ? "0" : "") + std::to_string(v); }

}  // namespace

void MenuView::CheckDailyReward() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    DailyRewardData& reward = p->DailyRewardData;
    const platform::DateTime today = platform::DateTime::Today();
    const int days = (today - reward.Time).Days();
    // A missed day, a finished week, or a chest dated more than a day ahead (a damaged profile; it would keep the
    // reward shut until that date) starts the week again.
    if (days > 1 || (days == 1 && reward.Day == ChestCount) || days < -1) ResetDailyReward();
    int index = reward.Day;
    if (reward.Day > 0 && (today - reward.TimeRewardTaken).Days() == 0) index = reward.Day - 1;
    // A clock set back after the seventh chest would point past the last flag.
    const int flags = reward.RewardTaken ? static_cast<int>(reward.RewardTaken->size()) : 0;
    const bool taken = index >= 0 && index < flags && (*reward.RewardTaken)[static_cast<std::size_t>(index)];
    if (DailyRewardTaken) DailyRewardTaken->SetActive(!taken);
    if (DailyRewardTimerBg) DailyRewardTimerBg->SetActive(taken);
    isDailyRewardTimerActive = taken;
    if (taken) UpdateDailyRewardTimer();
}

void MenuView::ResetDailyReward() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    DailyRewardData& reward = p->DailyRewardData;
    reward.Time = reward.TimeRewardTaken = platform::DateTime::Today().AddDays(-1);
    reward.Day = 0;
    if (!reward.RewardTaken) reward.RewardTaken = NewList<bool>();
    reward.RewardTaken->resize(ChestCount);
    for (std::size_t i = 0; i < reward.RewardTaken->size(); ++i) (*reward.RewardTaken)[i] = false;
    MenuHub::SaveProfile();
}

bool MenuView::UpdateDailyRewardTimer() {
    Player* p = MenuHub::Player1();
    if (!p) return true;
    const platform::TimeSpan remaining = p->DailyRewardData.Time.AddDays(1) - platform::DateTime::Now();
    const int h = remaining.Hours(), m = remaining.Minutes(), s = remaining.Seconds();
    if (DailyRewardTimer) DailyRewardTimer->SetText(TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s));
    return remaining.Ticks() < 0 || (h <= 0 && m <= 0 && s <= 0);
}

void MenuView::OnUpdate() {
    if (!isDailyRewardTimerActive || !UpdateDailyRewardTimer()) return;
    // The time is up: the next chest is ready.
    isDailyRewardTimerActive = false;
    CheckDailyReward();
}

void MenuView::TEST_ADD_DAILY_REWRD_DAY() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    p->DailyRewardData.Day += 1;
    if (p->DailyRewardData.Day > ChestCount) ResetDailyReward();
    CheckDailyReward();
}

}  // namespace vq
