#pragma once
// The flows that run beside the turn machine: the tutorial and the throw hint. Nothing happens here; their
// rules implement it.

namespace vq {

class MatchRounds {
public:
    virtual ~MatchRounds() = default;

    /// Tutorial: the turn check hands over to the tutorial flow.
    virtual void TutorialTurnCheck() {}
    /// Tutorial: a ball was thrown (steps 1, 3 and 8 advance).
    virtual void OnTutorialThrow() {}
    /// Tutorial: opens the next step (isCount) or the step set, after `delay` seconds.
    virtual void TutorialNextStep(bool isCount, float delay) {}
    /// The swipe hint: waits at a turn's start for the mover's first touch.
    virtual void StartThrowHint() {}
    /// The first touch or the turn's end: the wait stops and the hint hides.
    virtual void StopThrowHint() {}
};

}  // namespace vq
