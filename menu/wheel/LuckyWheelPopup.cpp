/*
 * Runs one visit to the wheel: a spin draws its prize before the wheel turns, and the prize then
 * stays owed until a claim pays it or it is given up. prizeOwed_ stops a second payment and blocks
 * a new spin, while adPending_ lets an ad's payout count only while its claim is still open. Plain
 * claims close the popup after a delay; an ad claim brings the turn button back when one spin is
 * left.
 */
#include "menu/wheel/LuckyWheelPopup.h"

#include "engine/core/Random.h"
#include "menu/wheel/WheelPrizes.h"

namespace vq {

using FortuneWheel::WheelPrizes;

LuckyWheelPopup::LuckyWheelPopup() { BindMethod("ClosePopup", &LuckyWheelPopup::ClosePopup); }

void LuckyWheelPopup::InitWheel(int count, bool isSpecial) {
    // A close still waiting from an earlier claim would otherwise hide the popup just opened.
    CancelInvoke("ClosePopup");
    spinLeft = count;
    multiplier = 1;
    isSpecialWheel = isSpecial;
    prizeId = -1;
    prizeOwed_ = false;
    adPending_ = false;
    if (WheelController) WheelController->Init(isSpecial);
}

void LuckyWheelPopup::SetSpinCount(int count) {
    spinLeft = count;
    multiplier = 1;
}

void LuckyWheelPopup::SpinWheel() {
    FortuneWheel::GameController* wheel = WheelController.get();
    // One turn at a time, and none while the last prize waits for its claim.
    if (!wheel || wheel->isStarted || spinLeft <= 0 || prizeOwed_) return;
    if (Port) Port->PlaySFX("SpinWheel");
    prizeId = WheelPrizes::Draw(engine::Random::value(), isSpecialWheel);
    prizeOwed_ = true;
    // TurnWheel takes the count before this spin, so the decrement must follow it: 2, then 1 on
    // the normal wheel.
    wheel->TurnWheel(prizeId, spinLeft);
    --spinLeft;
}

void LuckyWheelPopup::OnClaimBtnClick() {
    if (Port) Port->PlaySFX("Click");
    // Needs no ad and closes the popup even with a spin left; ClaimAndClose also clears
    // adPending_, so a late ad payout does nothing.
    if (prizeOwed_) ClaimAndClose();
}

void LuckyWheelPopup::OnClaimAndSpinBtnClick() {
    if (Port) Port->PlaySFX("Click");
    if (!prizeOwed_ || adPending_) return;
    if (!ShowAd()) ClaimAndClose();
}

void LuckyWheelPopup::OnClaimX2BtnClick() {
    if (Port) Port->PlaySFX("Click");
    if (!prizeOwed_ || adPending_) return;
    // The prize doubles only once the ad has paid out: an ad closed early leaves the plain claim.
    engine::Ref<LuckyWheelPopup> self = this;
    adPending_ = Port && Port->ShowRewardedAd([self] {
        if (LuckyWheelPopup* popup = self.get(); popup && popup->adPending_) {
            popup->multiplier = 2;
            popup->OnRewardTaken();
        }
    });
    if (!adPending_) ClaimAndClose();
}

bool LuckyWheelPopup::ShowAd() {
    engine::Ref<LuckyWheelPopup> self = this;
    // The callback reaches the popup through the Ref, as it may be gone or closed by the time the
    // ad ends.
    adPending_ = Port && Port->ShowRewardedAd([self] {
        if (LuckyWheelPopup* popup = self.get(); popup && popup->adPending_) popup->OnRewardTaken();
    });
    return adPending_;
}

void LuckyWheelPopup::OnLoosePrizeBtnClick() {
    if (Port) Port->PlaySFX("Click");
    prizeOwed_ = false;
    ClosePopup();
}

void LuckyWheelPopup::OnRewardTaken() {
    adPending_ = false;
    if (!prizeOwed_) return;
    AddPrizeToPlayer();
    // After the first of two spins one is left and the turn button returns; after the last, 0 is
    // left and the popup closes.
    if (spinLeft == 1) {
        if (WheelController) WheelController->ClaimReward(true);
    } else {
        if (WheelController) WheelController->ClaimReward(false);
        Invoke("ClosePopup", CloseDelay);
    }
}

void LuckyWheelPopup::ClaimAndClose() {
    adPending_ = false;
    AddPrizeToPlayer();
    if (WheelController) WheelController->ClaimReward(false);
    Invoke("ClosePopup", CloseDelay);
}

void LuckyWheelPopup::AddPrizeToPlayer() {
    if (!prizeOwed_) return;
    // Cleared before paying, so a second call stops at the check above.
    prizeOwed_ = false;
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    auto plays = [&](int character, int count) {
        if (!p->AvailableCharacters) p->AvailableCharacters = NewDictionary<int, int>();
        (*p->AvailableCharacters)[character] += count;
    };
    if (prizeId >= 0 && prizeId < WheelPrizes::Count) {
        const auto id = static_cast<std::size_t>(prizeId);
        if (isSpecialWheel) {
            Port->PlaySFX("Coins");
            p->Coins += WheelPrizes::PrizeCountSpecial()[id];
            Port->UpdateHeaderCoins(false);
        } else if (prizeId < 7) {
            Port->PlaySFX("Coins");
            p->Coins += WheelPrizes::PrizeCount()[id] * multiplier;
            Port->UpdateHeaderCoins(false);
        } else if (prizeId < 11) {
            Port->PlaySFX("BonusCharacter");
            // Ids 7 to 10 map to characters 3 down to 0: prize 8 with multiplier 2 adds two plays
            // of character 2.
            plays(10 - prizeId, multiplier);
        } else {
            Port->PlaySFX("BonusCharacter");
            for (int c = 0; c < 4; ++c) plays(c, multiplier);
        }
    }
    Port->SaveProfile();
}

void LuckyWheelPopup::OnCloseBtnClick() {
    if (prizeOwed_ || (WheelController && WheelController->isStarted)) return;
    if (Port) Port->PlaySFX("CloseWindow");
    ClosePopup();
}

void LuckyWheelPopup::ClosePopup() {
    CancelInvoke("ClosePopup");
    adPending_ = false;
    if (WheelController) WheelController->ResetWheel();
    gameObject()->SetActive(false);
}

}  // namespace vq
