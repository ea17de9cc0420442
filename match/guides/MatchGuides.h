#pragma once
// The two guides that run beside the turn machine. The tutorial's flow: what each throw and each ball's end
// do to the steps of the tutorial popup (a new ball, a try again, the charged magics, the held throws, the
// next step). The swipe hint: a turn's start waits 5 s for the mover's first touch and then shows the hand,
// in 1v1 and Blitz only, to a human mover of a match still running.
// It plugs into the match controller as its rounds and plays through it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "match/controller/GameController.h"
#include "match/controller/MatchRounds.h"

namespace vq {

class MatchGuides : public engine::Component, public MatchRounds {
public:
    /// Seconds a turn's start waits for a touch before the hint shows.
    static constexpr float HintDelay = 5.0f;
    /// Seconds from a step that gives the next ball later to that ball.
    static constexpr float LaterBallDelay = 1.5f;
    /// Seconds step 11 stays before the tutorial ends.
    static constexpr float LastStepDelay = 5.0f;

    /// The controller it plays through.
    engine::Ref<GameController> controller;

    // MatchRounds --------------------------------------------------------------------------------------------
    /// A ball's turn ended: the step it leads to.
    void TutorialTurnCheck() override;
    /// A throw went: the steps that wait for a throw move on, noting the score before the ball lands.
    void OnTutorialThrow() override;
    void TutorialNextStep(bool isCount, float delay) override;
    void StartThrowHint() override;
    void StopThrowHint() override;

    /// The score the player had when the step's throw was made.
    int ScoreAtThrow() const { return scoreAtThrow_; }
    /// The hint's wait runs.
    bool IsHintWaiting() const { return hint_.running(); }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine NextStep(bool isCount, float delay);
    engine::Routine WaitForTouch();
    MatchView& View() const;
    /// A hit after the throw of steps 4, 5, 9 and 10: the tutorial's hole colours again and throws held.
    void AfterHit();

    engine::Coroutine hint_;
    int scoreAtThrow_ = 0;
};

/// Adds the guides beside the controller and plugs them in.
MatchGuides* AddMatchGuides(GameController& controller);

}  // namespace vq
