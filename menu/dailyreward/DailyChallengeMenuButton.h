#pragma once
// The menu's daily challenge button: ready to play (its mark and play sign), or locked with the countdown of
// the 24 hours that follow the last challenge.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/dailyreward/DailyPort.h"

namespace vq::daily {

class DailyChallengeMenuButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> Indicator, Play, Timer;
    engine::Ref<engine::Text> TimerTxt;
    engine::Ref<engine::Button> Btn;
    /// The countdown runs (the challenge is locked).
    bool isTimerActive = false;
    /// The game's side of the button; set by the scene.
    std::unique_ptr<DailyPort> Port;

    /// Locked when the last challenge began less than 24 hours ago.
    void Start() override;
    /// The countdown, every frame while it runs; at its end the button is ready.
    void Update() override;
    /// Ready: the mark and play sign shown and the button pressable; locked: the countdown shown.
    void ChangeState();
    /// Debug control: the challenge playable at once (not saved).
    void ResetDailyChallenge();

private:
    /// The wait left, with a last challenge dated ahead of now brought back (and saved).
    platform::TimeSpan Left();
};

}  // namespace vq::daily
