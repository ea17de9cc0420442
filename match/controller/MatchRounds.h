#pragma once
// The flows that run beside the turn machine: the tutorial and the throw hint. Nothing happens here; their
// rules implement it.

namespace vq {

class MatchRounds {
public:
    virtual ~MatchRounds() = default;

    /// Tutorial: the turn check hands over to the tutorial flow.
    virtual void TutorialTurnCheck() {}
    /// Tutorial: starts its first step.
    virtual void StartTutorial() {}
    /// Tutorial: an accepted swipe (steps 1, 3 and 8 advance).
    virtual void OnTutorialSwipe() {}
    virtual void StartThrowHint() {}
    virtual void StopThrowHint() {}
};

}  // namespace vq
