#pragma once
// The lucky wheel popup: the normal wheel (two spins, coins or character plays) and the special wheel (one
// "PREMIUM SPIN", coins only). After a spin the reward panel offers the claim, the claim with a second spin or
// the doubled claim (each bought with a rewarded ad), or to lose the prize. Each spin's prize is paid once.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "menu/store/StorePort.h"
#include "menu/wheel/GameController.h"

namespace vq {

class LuckyWheelPopup : public engine::Component {
public:
    LuckyWheelPopup();

    engine::Ref<FortuneWheel::GameController> WheelController;
    /// The game's side; set by the scene.
    std::shared_ptr<store::StorePort> Port;

    int prizeId = -1;
    int spinLeft = 0;
    int multiplier = 1;
    bool isSpecialWheel = false;

    static constexpr float CloseDelay = 3.0f;

    /// Opens with `count` spins in the normal or the special form.
    void InitWheel(int count, bool isSpecial);
    void SpinWheel();
    void OnClaimBtnClick();
    void OnClaimAndSpinBtnClick();
    void OnClaimX2BtnClick();
    void OnLoosePrizeBtnClick();
    void ClosePopup();
    /// The popup's close button: not while the wheel turns or its prize waits for a claim.
    void OnCloseBtnClick();
    /// A rewarded ad paid out: the prize (doubled when asked) and, with a spin left, the turn button again.
    void OnRewardTaken();
    void SetSpinCount(int count);
    /// Pays the last spin's prize (times `multiplier` on the normal wheel) and saves.
    void AddPrizeToPlayer();
    /// The last spin's prize is still to be paid.
    bool IsPrizeOwed() const { return prizeOwed_; }

private:
    /// Pays once, then the panel closes (or, with `again`, the turn button comes back).
    void Claim(bool again);
    void ClaimAndClose();
    /// Shows a rewarded ad for a claim; false when none is loaded.
    bool ShowAd();

    bool prizeOwed_ = false;
    bool adPending_ = false;
};

}  // namespace vq
