#include "menu/wheel/LuckyWheelButton.h"

#include "menu/store/BonusClock.h"

namespace vq {

using platform::DateTime;
using store::BonusClock;

platform::TimeSpan LuckyWheelButton::Left() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return platform::TimeSpan::Zero();
    const DateTime now = DateTime::Now();
    if (BonusClock::BringBack(p->LuckyWheelTime, now)) Port->SaveProfile();
    return BonusClock::Left(p->LuckyWheelTime, BonusClock::LuckyWheelHours, now);
}

void LuckyWheelButton::Start() {
    isTimerActive = !BonusClock::IsOver(Left());
    ChangeState();
    Update();
}

void LuckyWheelButton::Update() {
    if (!isTimerActive) return;
    const platform::TimeSpan left = Left();
    if (TimerTxt) TimerTxt->SetText(BonusClock::Text(left));
    if (!BonusClock::IsOver(left)) return;
    isTimerActive = false;
    ChangeState();
}

void LuckyWheelButton::ChangeState() {
    if (Btn) Btn->SetInteractable(!isTimerActive);
    if (PlayBg) PlayBg->SetActive(!isTimerActive);
    if (TimerBg) TimerBg->SetActive(isTimerActive);
}

void LuckyWheelButton::OnLuckyWheelBtnClick() {
    Player* p = Port ? Port->Profile() : nullptr;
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
