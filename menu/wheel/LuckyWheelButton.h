#pragma once
// The menu's lucky-wheel button: opens the normal wheel, then counts down three hours.

#include "engine/core/Event.h"
#include "menu/store/BonusClock.h"
#include "menu/store/BonusCountdownButton.h"

namespace vq {

class LuckyWheelButton : public store::BonusCountdownButton {
public:
    engine::Ref<engine::GameObject> PlayBg;
    /// Raised by a press that opens the wheel: the menu opens the normal wheel.
    engine::Event<> Opened;

    /// The play mark shown with the button, hidden with it.
    void ChangeState() override;
    void OnLuckyWheelBtnClick();
    /// Debug reset: the last opening five hours further back, the countdown over (not saved).
    void ResetLuckyWheel();

protected:
    platform::DateTime& LastTaken(Player& profile) override { return profile.LuckyWheelTime; }
    int WaitHours() const override { return store::BonusClock::LuckyWheelHours; }
};

}  // namespace vq
