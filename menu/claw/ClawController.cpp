/*
 * Runs one pull of the claw as a state machine stepped by FixedUpdate: Aiming, Down, Closing, Up,
 * Top. PullingReward leaves Aiming, the first contact or the lower bound ends Down, and closed
 * arms and the start height end the next two. A step picks a head velocity, lets TurnArms advance
 * the arm angle, then hands both to Drive, which sets the bodies' speeds. AtTop finally lets held
 * prizes be counted and has the GameController show them; ClawPositionReset leads back to Aiming.
 */
#include "menu/claw/ClawController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "menu/claw/GameController.h"

namespace vq::ClawMachine {

namespace {

engine::Body2D* BodyOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Body2D>() : nullptr; }

}  // namespace

void ClawController::Start() { ClawPositionReset(); }

void ClawController::ControlButtons(const std::string& direction) {
    if (!buttonsOn_ || phase_ != Phase::Aiming) return;
    if (GameController* m = GameController::ins(); m && m->port) m->port->PlaySFX("ClawMachineRightLeftButton");
    if (direction == "Left" || direction == "Right") {
        moveDirection = direction;
        isClawMoving = true;
    }
}

void ClawController::ControlButtonPointUp() { isClawMoving = false; }

// Accepted only while aiming, so a pull under way cannot be restarted. The arm steps and clock are
// set afresh here; FixedUpdate does the moving.
void ClawController::PullingReward() {
    if (phase_ != Phase::Aiming) return;
    ClawControlButtonsSettings(false);
    isClawMoving = false;
    isPull = true;
    phase_ = Phase::Down;
    armDirection_ = 1;
    armStepsLeft_ = armSteps;
    armClock_ = 0.0f;
}

void ClawController::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // The clamped speeds and the arm speed below divide by dt.
    if (!(dt > 0.0f)) return;
    const engine::Vector3 at = transform()->localPosition();
    engine::Vector2 v;
    switch (phase_) {
        case Phase::Aiming:
            if (isClawMoving && buttonsOn_) {
                // The last step stops on the bound.
                if (moveDirection == "Left" && at.x > xMinValue) v.x = -std::min(moveSpeed, (at.x - xMinValue) / dt);
                // At x = 295 with the bound at 300 and a step of 0.02 s, min(600, 5 / 0.02) gives
                // 250, which covers just the 5 units left.
                if (moveDirection == "Right" && at.x < xMaxValue) v.x = std::min(moveSpeed, (xMaxValue - at.x) / dt);
            }
            break;
        case Phase::Down:
            if (!isPull) break;
            // The half unit of slack ends the descent even when rounding leaves the claw a hair
            // above yMinValue.
            if (TouchesSomething() || at.y <= yMinValue + 0.5f) {
                Contact();
                break;
            }
            v.y = -std::min(pullSpeed, (at.y - yMinValue) / dt);
            break;
        case Phase::Closing:
            // The snap to exactly zero removes whatever the turn by velocity left over. The rise
            // starts on the next fixed step.
            if (armStepsLeft_ == 0) {
                SetArms(0.0f);
                phase_ = Phase::Up;
            }
            break;
        case Phase::Up:
            if (at.y < startPositionY - 0.5f) {
                v.y = std::min(pullSpeed, (startPositionY - at.y) / dt);
            } else {
                transform()->SetLocalPosition({at.x, startPositionY, at.z});
                phase_ = Phase::Top;
                StartCoroutine(AtTop());
            }
            break;
        case Phase::Top: break;
    }
    // Read after the switch, so the snap to zero in Closing is not mistaken for a turn and sent
    // out as a speed.
    float before = armAngle_;
    TurnArms(dt);
    Drive(v, (armAngle_ - before) / dt);
}

void ClawController::TurnArms(float dt) {
    if (armStepsLeft_ <= 0) return;
    armClock_ += dt;
    // With dt 0.02 and armStepTime 0.01 this takes 2 steps, which FixedUpdate turns into 100
    // degrees per second. The small addend keeps a quotient like 1.99999 from being floored to 1.
    int steps = std::min(armStepsLeft_, static_cast<int>(std::floor(armClock_ / armStepTime + 1e-4f)));
    armClock_ -= static_cast<float>(steps) * armStepTime;
    armStepsLeft_ -= steps;
    openedSteps_ = std::max(0, openedSteps_ + armDirection_ * steps);
    armAngle_ += static_cast<float>(armDirection_ * steps);
}

void ClawController::Drive(engine::Vector2 velocity, float armDegreesPerSecond) {
    if (engine::Body2D* b = BodyOf(gameObject())) b->SetVelocity(velocity);
    // Each arm turns about its hinge, which moves with the head; the left one opens turning clockwise.
    if (engine::Body2D* l = BodyOf(clawArmL.get())) {
        l->SetVelocity(velocity);
        l->SetAngularVelocity(-armDegreesPerSecond);
    }
    if (engine::Body2D* r = BodyOf(clawArmR.get())) {
        r->SetVelocity(velocity);
        r->SetAngularVelocity(armDegreesPerSecond);
    }
}

bool ClawController::TouchesSomething() const {
    engine::Collider2D* trigger = clawTrigger.get();
    engine::Body2D* body = trigger ? trigger->attachedBody() : nullptr;
    if (!body || !body->world()) return false;
    for (engine::Collider2D* other : body->world()->OverlapCollider(*trigger))
        if (other->gameObject() && !other->transform()->IsChildOf(transform())) return true;
    return false;
}

void ClawController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (phase_ != Phase::Down || !other || other->transform()->IsChildOf(transform())) return;
    Contact();
}

// Reached from both the trigger event and the test by hand in FixedUpdate; clearing isPull makes
// the first report the only one that counts.
void ClawController::Contact() {
    if (!isPull) return;
    isPull = false;
    phase_ = Phase::Closing;
    // The arms close as far as they had opened.
    armDirection_ = -1;
    armStepsLeft_ = openedSteps_;
    armClock_ = 0.0f;
}

engine::Routine ClawController::AtTop() {
    GameController* machine = GameController::ins();
    // The flag goes up before the inside trigger does, because Reward ignores an entry made while
    // it is down. The wait then gives the physics steps time to report the held prizes before
    // RewardResults reads the counts.
    if (machine) machine->SetRewardsCollected(true);
    ActivateInSideCollider(true);
    co_await engine::WaitForSeconds{1.0f};
    if (GameController* m = GameController::ins()) m->RewardResults();
}

void ClawController::SetArms(float degrees) {
    armAngle_ = degrees;
    openedSteps_ = static_cast<int>(std::lround(degrees));
    if (clawArmL) clawArmL->transform()->SetLocalEulerAngles({0.0f, 0.0f, -degrees});
    if (clawArmR) clawArmR->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void ClawController::ClawPositionReset() {
    // Drops an AtTop still waiting, so an earlier pull cannot open the panel after the reset.
    StopAllCoroutines();
    transform()->SetLocalPosition({0.0f, startPositionY, 0.0f});
    armStepsLeft_ = 0;
    armDirection_ = 0;
    SetArms(0.0f);
    Drive({}, 0.0f);
    ActivateInSideCollider(false);
    ClawControlButtonsSettings(true);
    isClawMoving = false;
    isPull = false;
    phase_ = Phase::Aiming;
}

void ClawController::ClawControlButtonsSettings(bool on) {
    buttonsOn_ = on;
    for (engine::Button* b : {pullButton.get(), clawMoveButtonL.get(), clawMoveButtonR.get()})
        if (b) b->SetInteractable(on);
}

void ClawController::ActivateInSideCollider(bool on) {
    if (clawInside) clawInside->SetActive(on);
}

}  // namespace vq::ClawMachine
