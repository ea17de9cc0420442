/*
 * Carries a ball through its run. Move or Fall frees the body and sets IsMoving; from then on
 * Update counts the time in play and at rest and keeps a rolling sound going for as long as that
 * flag stays set. IsStranded only reads those timers and the height, so it relies on Update having
 * run. ResetBall parks the ball again for the next launch.
 */
#include "match/lane/Ball.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace vq {

namespace {
// Built on first use and shared by the balls whose services pointer is not set.
MatchServices& FallbackServices() {
    static MatchServices services;
    return services;
}
}  // namespace

// Invoke in Boost finds the method by this name, so the two strings must match.
Ball::Ball() { BindMethod("PlayHitSound", &Ball::PlayHitSound); }

MatchServices& Ball::Sounds() { return services ? *services : FallbackServices(); }

void Ball::Move(int playerId, engine::Vector3 direction, float hForce, float fForce, float vForce, bool showTrail) {
    // Refuses a throw that goes more sideways than forward, and a ball already in play: x 0.5 with
    // z 0.4 is dropped, x 0.4 with z 0.5 goes.
    if (direction.z < std::fabs(direction.x) || direction.z < 0 || IsMoving) return;
    // The body must stop being kinematic before the impulse, since a kinematic body does not
    // respond to forces.
    if (BallRigBod) BallRigBod->SetIsKinematic(false);
    PlayerId = playerId;
    if (Effects) Effects->SetActive(true);
    if (BallRigBod) {
        BallRigBod->AddForce(engine::Vector3(direction.x * hForce, vForce, direction.z * fForce), engine::ForceMode::Impulse);
    }
    IsMoving = true;
    if (showTrail && StartEffect) StartEffect->SetActive(true);
    force = direction;
    Counter = 2;
    timeInPlay_ = 0;
    timeStill_ = 0;
}

void Ball::Boost(engine::Vector3 boost) {
    if (isBoosteUsed) return;
    isBoosteUsed = true;
    if (StartEffect) StartEffect->SetActive(false);
    if (BallRigBod) {
        // Sideways push scales with the launch direction: boost.x 2 and force.x -0.25 give -0.5,
        // so the ball is pushed on the way it was heading. The other two parts apply as given.
        BallRigBod->AddForce(engine::Vector3(boost.x * force.x, boost.y, boost.z), engine::ForceMode::Impulse);
    }
    if (isRollSoundActive) {
        StopRollSound();
        Invoke("PlayHitSound", 0.3f);
    }
}

void Ball::SetTheme(int themeId, int ballId, int playerId,
                    const std::vector<std::shared_ptr<engine::Material>>& customMaterials) {
    engine::MeshRenderer* r = Renderer.get();
    if (!r) return;
    // Ball 0 follows the lane theme. Balls 1 to 25 take the thrower's custom material, looked up
    // by playerId and not by ballId. An index outside its list leaves the material as it was.
    if (ballId == 0) {
        if (themeId >= 0 && themeId < static_cast<int>(Materials.size())) r->SetSharedMaterial(Materials[static_cast<std::size_t>(themeId)]);
    } else if (ballId >= 1 && ballId <= 25) {
        if (!customMaterials.empty() && playerId >= 0 && playerId < static_cast<int>(customMaterials.size()))
            r->SetSharedMaterial(customMaterials[static_cast<std::size_t>(playerId)]);
    }
}

void Ball::Fall(int playerId) {
    PlayerId = playerId;
    if (Effects) Effects->SetActive(true);
    IsMoving = true;
    if (BallRigBod) BallRigBod->SetIsKinematic(false);
    timeInPlay_ = 0;
    timeStill_ = 0;
}

void Ball::ResetBall(engine::Vector3 startPos) {
    if (Effects) Effects->SetActive(false);
    // The rolling sound is not stopped here; the next Update sees the cleared flag and stops it.
    IsMoving = false;
    isBoosteUsed = false;
    IsSpecialBall = false;
    IsMirageBall = false;
    IsViperBall = false;
    if (BallRigBod) {
        BallRigBod->Teleport(startPos, engine::Quaternion::identity());
        BallRigBod->SetIsKinematic(true);
    } else {
        transform()->SetPosition(startPos);
        transform()->SetRotation(engine::Quaternion::identity());
    }
}

void Ball::StopAllSounds() {
    IsMoving = false;
    StopRollSound();
}

void Ball::Unblock(float x) {
    if (BallRigBod) BallRigBod->AddForce(engine::Vector3(x, 0, 0), engine::ForceMode::Impulse);
}

bool Ball::IsStranded() const {
    if (!IsMoving) return false;
    if (timeStill_ >= StillSeconds || timeInPlay_ >= MaxSecondsInPlay) return true;
    const engine::Vector3 p = BallRigBod ? BallRigBod->position() : transform()->position();
    return p.y < LostHeight;
}

void Ball::Update() {
    if (IsMoving) {
        const float dt = engine::Time::deltaTime();
        timeInPlay_ += dt;
        // A missing or kinematic body counts as speed 0, so such a ball in play is stranded after
        // 1.5 seconds. One frame at 0.05 or faster restarts the rest timer.
        const float speed = BallRigBod && !BallRigBod->isKinematic() ? BallRigBod->velocity().magnitude() : 0.0f;
        timeStill_ = speed < StillSpeed ? timeStill_ + dt : 0.0f;
        if (!isRollSoundActive) {
            rollSoundController = Sounds().PlaySFX("BallRolling" + std::to_string(soundRandom_.Next(1, 5)));
            isRollSoundActive = true;
        }
    } else if (isRollSoundActive) {
        StopRollSound();
    }
}

// Update no longer runs for a destroyed ball, so its rolling sound has to be stopped here.
void Ball::OnDestroy() {
    if (isRollSoundActive) StopAllSounds();
}

void Ball::PlayHitSound() {
    Sounds().PlaySFX("BallHitObject" + std::to_string(soundRandom_.Next(1, 7)));
    isRollSoundActive = false;
}

void Ball::StopRollSound() {
    MatchServices::Stop(rollSoundController);
    isRollSoundActive = false;
}

}  // namespace vq
