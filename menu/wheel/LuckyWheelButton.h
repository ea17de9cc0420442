#pragma once
// The menu's lucky-wheel button: opens the normal wheel, then counts down three hours.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/store/StorePort.h"

namespace vq {

class LuckyWheelButton : public engine::Component {
public:
    engine::Ref<engine::Text> TimerTxt;
    engine::Ref<engine::GameObject> TimerBg, PlayBg;
    engine::Ref<engine::Button> Btn;
    std::shared_ptr<store::StorePort> Port;
    bool isTimerActive = false;
    /// Raised by a press that opens the wheel: the menu opens the normal wheel.
    engine::Event<> Opened;

    void Start() override;
    void Update() override;
    void ChangeState();
    void OnLuckyWheelBtnClick();
    /// Debug reset: the last opening five hours further back, the countdown over (not saved).
    void ResetLuckyWheel();

private:
    platform::TimeSpan Left();
};

}  // namespace vq
