#pragma once
// The free-coins button of the store: ten coins without an ad, then a two-hour countdown.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/store/StorePort.h"

namespace vq {
class CoinsFly;
}

namespace vq::store {

class ClamFreeCoinsButton : public engine::Component {
public:
    engine::Ref<engine::Text> TimerTxt;
    engine::Ref<engine::GameObject> TimerBg;
    engine::Ref<engine::Button> Btn;
    engine::Ref<vq::CoinsFly> Fly;
    std::shared_ptr<StorePort> Port;
    bool isTimerActive = false;

    static constexpr int Coins = 10;
    static constexpr float CoinsFlyWait = 1.3f;

    /// Counting down while the two hours after the last claim run.
    void Start() override;
    void Update() override;
    void ChangeState();
    void OnClaimFreeCoinsClick();
    /// Debug reset: the last claim five hours back (not saved).
    void ResetClaimFreeCoins();

private:
    platform::TimeSpan Left();
};

}  // namespace vq::store
