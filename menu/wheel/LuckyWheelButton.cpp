/*
 * Starts the wheel's countdown when a press is accepted: the opening time is stored and saved and
 * the button refreshed, and only then are listeners told to open the wheel.
 */
#include "menu/wheel/LuckyWheelButton.h"

#include "menu/store/BonusClock.h"

namespace vq {

using platform::DateTime;
using store::BonusClock;

void LuckyWheelButton::ChangeState() {
    BonusCountdownButton::ChangeState();
    if (PlayBg) PlayBg->SetActive(!isTimerActive);
}

void LuckyWheelButton::OnLuckyWheelBtnClick() {
    Player* p = Port ? Port->Profile() : nullptr;
    // The clock is checked as well as the flag, so a press counts only when both allow it.
    if (!p || isTimerActive || !BonusClock::IsOver(Left())) return;
    Port->PlaySFX("OpenWheel");
    p->LuckyWheelTime = DateTime::Now();
    Port->SaveProfile();
    isTimerActive = true;
    ChangeState();
    Update();
    Opened.Invoke();
}

void LuckyWheelButton::ResetLuckyWheel() {
    if (Player* p = Port ? Port->Profile() : nullptr) p->LuckyWheelTime = p->LuckyWheelTime.AddHours(-5);
    isTimerActive = false;
    ChangeState();
}

}  // namespace vq
