#pragma once
// The free-coins button of the store: ten coins without an ad, then a two-hour countdown.

#include "menu/store/BonusClock.h"
#include "menu/store/BonusCountdownButton.h"

namespace vq {
class CoinsFly;
}

namespace vq::store {

class ClamFreeCoinsButton : public BonusCountdownButton {
public:
    engine::Ref<vq::CoinsFly> Fly;

    static constexpr int Coins = 10;
    static constexpr float CoinsFlyWait = 1.3f;

    void OnClaimFreeCoinsClick();
    /// Debug reset: the last claim five hours back (not saved).
    void ResetClaimFreeCoins();

protected:
    /// Counting down while the two hours after the last claim run.
    platform::DateTime& LastTaken(Player& profile) override { return profile.ClaimFreeCoinsTime; }
    int WaitHours() const override { return BonusClock::FreeCoinsHours; }
};

}  // namespace vq::store
