#pragma once
// The tutorial's popup over the match screen: one numbered panel per step, the welcome banner, the spoken
// instruction of each step, the swiping hand, the arrow at the holes and the pointers at the magic buttons.
// The match view opens it at each step; its next button pages on. Past the last panel the tutorial ends: the
// menu is told to open the character choice, the one-time "finished" event goes out and the menu loads.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSourceController.h"
#include "match/hub/MatchHub.h"
#include "match/services/MatchServices.h"

namespace vq {

class TutorialPopup : public engine::Component {
public:
    TutorialPopup();

    // Scene references -------------------------------------------------------------------------------------
    engine::Ref<engine::Canvas> Canvas;
    /// The player's score when the step opened.
    engine::Ref<engine::Text> Score;
    /// Caption of the attack-magic step.
    engine::Ref<engine::Text> RedText;
    engine::Ref<engine::GameObject> WelcomeObj;
    /// One panel per step; its length is the number of steps.
    std::vector<engine::Ref<engine::GameObject>> Steps;
    /// Pointing arrows; the last one is used by the hit steps.
    std::vector<engine::Ref<engine::GameObject>> Arrows;
    /// Arrow beside a magic button (entry 0 is used).
    std::vector<engine::Ref<engine::GameObject>> HorizontalArrows;
    std::vector<engine::Ref<engine::GameObject>> Circles;
    /// Rotating circle round a magic button (entry 0 is used).
    std::vector<engine::Ref<engine::GameObject>> MagicCircles;
    /// Entry 0 is the swiping hand.
    std::vector<engine::Ref<engine::GameObject>> Hands;
    std::vector<engine::Ref<engine::RectTransform>> CirclesPos;
    /// [0] the special-magic button, [1] the attack-magic gauge.
    std::vector<engine::Ref<engine::RectTransform>> ArrowsPos;

    // State ------------------------------------------------------------------------------------------------
    /// The current step; -1 before the first.
    int Step = -1;
    /// The player's score when the step opened.
    int CurrentScore = 0;
    /// The voice line playing, stopped by the next one.
    engine::Ref<AudioSourceController> voice;

    // Wiring -----------------------------------------------------------------------------------------------
    MatchHub* hub = nullptr;
    MatchServices* services = nullptr;

    /// Shows the popup with the score and the current step.
    void Open(int score);
    void ShowStep();
    /// The next button: the next step.
    void OnNextBtnClick();
    /// The tutorial has ended (the menu is loading).
    bool Ended() const { return ended_; }

    void OnDestroy() override;

    static constexpr const char* AttackCaption = "Red holes charge your attack magic";

private:
    MatchServices& Services();
    /// Stops the pulsing and spinning pointers and hides them.
    void StopPointers();
    void StopHand();
    void StopVoice();
    void PlayVoice(const std::string& name);
    void PulseArrow(engine::GameObject* arrow);
    /// The arrow and circle round the magic button at `ArrowsPos` entry `index`.
    void PointAtMagic(std::size_t index);
    engine::Routine DelayedVoice(std::string name, float delay);
    /// Step 0's banner is gone: step 1.
    void AfterWelcome();
    void ShowStepPanel();
    void End();

    bool ended_ = false;
    engine::Coroutine voiceRoutine_;
};

}  // namespace vq
