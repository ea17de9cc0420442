#pragma once
// The magics as the throw and the turn machine reach them. Nothing happens here; the magic rules implement it.

#include "services/realtime/MagicMessage.h"

namespace vq {

class Ball;

class MatchMagics {
public:
    virtual ~MatchMagics() = default;

    /// Ends the attack effect in force.
    virtual void EndAttackEffect() {}
    /// The undo of the special magic in force.
    virtual void DisableSpecialMagic() {}
    /// Starts the ready attack magic of the side that now waits, against the new mover.
    virtual void StartAttack(int attackerId) {}
    /// The main ball was thrown while attack magic 5 is in force: that attack ends now.
    virtual void OnAttackFiveThrow() {}
    /// Starts the trailing balls of special magic 11.
    virtual void StartTrailingBalls() {}
    /// A ball passed the five-way trigger.
    virtual void FiveWayMagic(Ball* ball) {}
    /// Request to fire side id's special magic.
    virtual void OnActivateSpecialMagicClick(int id) {}
    /// Switches the turn side's special button; every frame while the clock runs.
    virtual void CheckSpecialMagicBtnState() {}
    /// Friend game: the friend fired a special magic whose balls start at the message's points.
    virtual void OnMagicActivate(const MagicMessage& message) {}
};

}  // namespace vq
