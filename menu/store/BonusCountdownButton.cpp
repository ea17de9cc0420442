/*
 * Drives the button from the profile's stored time: Start decides whether a wait is running, and
 * Update refreshes the text until it ends, then does nothing until a subclass sets isTimerActive
 * again.
 */
#include "menu/store/BonusCountdownButton.h"

#include "menu/store/BonusClock.h"

namespace vq::store {

using platform::DateTime;

platform::TimeSpan BonusCountdownButton::Left() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return platform::TimeSpan::Zero();
    const DateTime now = DateTime::Now();
    DateTime& last = LastTaken(*p);
    // LastTaken returns a reference, so the correction lands in the profile and is saved only when
    // it changed something.
    if (BonusClock::BringBack(last, now)) Port->SaveProfile();
    return BonusClock::Left(last, WaitHours(), now);
}

void BonusCountdownButton::Start() {
    isTimerActive = !BonusClock::IsOver(Left());
    ChangeState();
    Update();
}

void BonusCountdownButton::Update() {
    if (!isTimerActive) return;
    const platform::TimeSpan left = Left();
    if (TimerTxt) TimerTxt->SetText(BonusClock::Text(left));
    if (!BonusClock::IsOver(left)) return;
    isTimerActive = false;
    ChangeState();
}

void BonusCountdownButton::ChangeState() {
    if (Btn) Btn->SetInteractable(!isTimerActive);
    if (TimerBg) TimerBg->SetActive(isTimerActive);
}

}  // namespace vq::store
