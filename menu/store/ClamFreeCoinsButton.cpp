/*
 * Pays the coins and restarts the inherited countdown in the same call, so the button is locked
 * before any animation plays.
 */
#include "menu/store/ClamFreeCoinsButton.h"

#include "menu/grants/CoinsFly.h"
#include "menu/store/BonusClock.h"

namespace vq::store {

using platform::DateTime;

void ClamFreeCoinsButton::OnClaimFreeCoinsClick() {
    Player* p = Port ? Port->Profile() : nullptr;
    // A second tap in the same moment finds the countdown running.
    if (!p || isTimerActive || !BonusClock::IsOver(Left())) return;
    // The time and the coins change together ahead of the one save, so the profile is never saved
    // with just one of them.
    p->ClaimFreeCoinsTime = DateTime::Now();
    p->Coins += Coins;
    Port->SaveProfile();
    isTimerActive = true;
    ChangeState();
    Update();
    if (Fly) {
        Fly->settings.finalWait = CoinsFlyWait;
        // Without a coin fly that plays, the header is updated directly.
        if (Fly->PlayHeader()) return;
    }
    Port->UpdateHeaderCoins(true);
}

void ClamFreeCoinsButton::ResetClaimFreeCoins() {
    if (Player* p = Port ? Port->Profile() : nullptr) p->ClaimFreeCoinsTime = DateTime::Now().AddHours(-5);
}

}  // namespace vq::store
