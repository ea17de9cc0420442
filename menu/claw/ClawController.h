#pragma once
// The claw of the claw machine: a kinematic body (its head and the trigger under it) moved by velocity, two arms
// hinged under the head (kinematic bodies turned by velocity about their hinge), and the inside of the claw,
// a trigger tagged "clawInside" that is on only once the claw is back at the top. Two hold-to-move buttons move
// it sideways between its bounds; one pull sends it down with its arms opening; its first contact stops it and
// closes the arms; then it rises, and at the top the machine counts what is held inside and shows the panel.
//
// Speeds are in canvas units per second and the arms turn one degree per step of `armStepTime`, so the claw
// moves the same at any frame rate. Box2D makes no contacts between the kinematic claw and the static case,
// so each fixed step going down also tests the trigger against every other shape by hand.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {
class Body2D;
class Collider2D;
}  // namespace engine

namespace vq::ClawMachine {

class ClawController : public engine::Component {
public:
    enum class Phase { Aiming, Down, Closing, Up, Top };

    // Set by the layout.
    engine::Ref<engine::Button> pullButton, clawMoveButtonL, clawMoveButtonR;
    /// The inside of the claw (its own object with a kinematic body and a trigger, tagged "clawInside").
    engine::Ref<engine::GameObject> clawInside;
    /// The arms, their origins on their hinges.
    engine::Ref<engine::GameObject> clawArmL, clawArmR;
    /// The trigger whose first contact going down stops the claw.
    engine::Ref<engine::Collider2D> clawTrigger;
    /// Sideways bounds on the claw's local x.
    int xMinValue = -300, xMaxValue = 300;
    /// The claw's local y when it starts, and the lowest it goes when nothing stops it.
    float startPositionY = 0.0f, yMinValue = -2000.0f;
    /// Sideways and up/down speeds, canvas units per second.
    float moveSpeed = 600.0f, pullSpeed = 700.0f;
    /// The arms turn by one degree every armStepTime seconds, armSteps times to open fully.
    float armStepTime = 0.01f;
    int armSteps = 45;

    std::string moveDirection = "Left";
    /// Going down.
    bool isPull = false;
    /// A move button is held.
    bool isClawMoving = false;

    Phase phase() const { return phase_; }
    /// How far the arms are open, in degrees.
    float armAngle() const { return armAngle_; }

    /// The claw at its start.
    void Start() override;
    /// Drives the claw's and the arms' velocities for this step.
    void FixedUpdate() override;
    /// The first trigger contact going down stops the claw.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    /// A move button pressed, with "Left" or "Right".
    void ControlButtons(const std::string& direction);
    /// A move button released.
    void ControlButtonPointUp();
    /// The pull: buttons off, down with the arms opening.
    void PullingReward();
    /// Back at the start: arms closed, inside off, buttons on.
    void ClawPositionReset();
    /// Switches the pull and the two move buttons.
    void ClawControlButtonsSettings(bool on);
    void ActivateInSideCollider(bool on);

private:
    void Contact();
    void TurnArms(float dt);
    void SetArms(float degrees);
    void Drive(engine::Vector2 velocity, float armDegreesPerSecond);
    bool TouchesSomething() const;
    engine::Routine AtTop();

    Phase phase_ = Phase::Aiming;
    bool buttonsOn_ = true;
    float armAngle_ = 0.0f;
    /// Arm steps still to take (opening or closing) and the time gathered towards the next.
    int armStepsLeft_ = 0;
    int armDirection_ = 0;
    float armClock_ = 0.0f;
    int openedSteps_ = 0;
};

}  // namespace vq::ClawMachine
