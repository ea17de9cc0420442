#include "menu/store/ClamFreeCoinsButton.h"

#include "menu/grants/CoinsFly.h"
#include "menu/store/BonusClock.h"

namespace vq::store {

using platform::DateTime;

platform::TimeSpan ClamFreeCoinsButton::Left() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return platform::TimeSpan::Zero();
    const DateTime now = DateTime::Now();
    if (BonusClock::BringBack(p->ClaimFreeCoinsTime, now)) Port->SaveProfile();
    return BonusClock::Left(p->ClaimFreeCoinsTime, BonusClock::FreeCoinsHours, now);
}

void ClamFreeCoinsButton::Start() {
    isTimerActive = !BonusClock::IsOver(Left());
    ChangeState();
    Update();
}

void ClamFreeCoinsButton::Update() {
    if (!isTimerActive) return;
    const platform::TimeSpan left = Left();
    if (TimerTxt) TimerTxt->SetText(BonusClock::Text(left));
    if (!BonusClock::IsOver(left)) return;
    isTimerActive = false;
    ChangeState();
}

void ClamFreeCoinsButton::ChangeState() {
    if (Btn) Btn->SetInteractable(!isTimerActive);
    if (TimerBg) TimerBg->SetActive(isTimerActive);
}

void ClamFreeCoinsButton::OnClaimFreeCoinsClick() {
    Player* p = Port ? Port->Profile() : nullptr;
    // A second tap in the same moment finds the countdown running.
    if (!p || isTimerActive || !BonusClock::IsOver(Left())) return;
    p->ClaimFreeCoinsTime = DateTime::Now();
    p->Coins += Coins;
    Port->SaveProfile();
    isTimerActive = true;
    ChangeState();
    Update();
    if (Fly) {
        Fly->settings.finalWait = CoinsFlyWait;
        if (Fly->PlayHeader()) return;
    }
    Port->UpdateHeaderCoins(true);
}

void ClamFreeCoinsButton::ResetClaimFreeCoins() {
    if (Player* p = Port ? Port->Profile() : nullptr) p->ClaimFreeCoinsTime = DateTime::Now().AddHours(-5);
}

}  // namespace vq::store
