/*
 * Turns the wait since the last challenge into a locked or ready button. Start measures the wait
 * and sets the flag, Update rewrites the countdown while the flag is up, and ChangeState copies
 * the flag to the controls, so it must follow a change of the flag.
 */
#include "menu/dailyreward/DailyChallengeMenuButton.h"

#include "menu/dailyreward/DailyCalendar.h"
#include "platform/time/DateTime.h"

namespace vq::daily {

// Not a pure read: a time ahead of now is corrected in the profile and saved. Without a profile
// the wait is zero, so the button is ready.
platform::TimeSpan DailyChallengeMenuButton::Left() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return platform::TimeSpan::Zero();
    const platform::DateTime now = platform::DateTime::Now();
    if (ChallengeClock::BringBack(p->DailyChallengeTime, now)) Port->SaveProfile();
    return ChallengeClock::Left(p->DailyChallengeTime, now);
}

void DailyChallengeMenuButton::Start() {
    isTimerActive = Left().Ticks() > 0;
    ChangeState();
    Update();
}

void DailyChallengeMenuButton::Update() {
    if (!isTimerActive) return;
    const platform::TimeSpan left = Left();
    if (TimerTxt) TimerTxt->SetText(Countdown(left));
    if (left.Ticks() > 0) return;
    isTimerActive = false;
    ChangeState();
}

void DailyChallengeMenuButton::ChangeState() {
    if (Indicator) Indicator->SetActive(!isTimerActive);
    if (Play) Play->SetActive(!isTimerActive);
    if (Timer) Timer->SetActive(isTimerActive);
    if (Btn) Btn->SetInteractable(!isTimerActive);
}

void DailyChallengeMenuButton::ResetDailyChallenge() {
    if (Player* p = Port ? Port->Profile() : nullptr) {
        // A challenge played just now becomes about 48 hours old, which leaves minus 24 hours of
        // the wait.
        platform::DateTime& last = p->DailyChallengeTime;
        // Two days back, or as far back as a time goes.
        last = last.Ticks() > 2 * platform::TimeSpan::TicksPerDay ? last.AddDays(-2) : platform::DateTime::MinValue();
    }
    isTimerActive = false;
    ChangeState();
}

}  // namespace vq::daily
