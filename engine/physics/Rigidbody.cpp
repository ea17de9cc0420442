/*
 * Holds a body's settings and motion in its own fields and passes them to the Bullet body while
 * body_ points at one. Enabling, disabling and changes of mass, kinematic state or detection mode
 * go through PhysicsWorld::Refresh, which rebuilds the Bullet objects of the game object, while
 * drag is only stored. Velocity and place are read from Bullet when there is a body, and from the
 * stored velocities or the transform otherwise. Calls that push a body also wake it, because
 * Bullet does not move a sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// False, with an error, for a vector that is not finite.
bool Accepted(Vector3 v, const char* what, const Component& c) {
    if (Finite(v)) return true;
    Debug::LogError(std::string(what) + " of '" + c.name() + "' refused: not finite");
    return false;
}
}  // namespace

// Calls Forget instead of Refresh, because the game object may be half gone by now. A component
// that was disabled first has left the world and skips this.
Rigidbody::~Rigidbody() {
    if (world_ && inWorld_) world_->Forget(this);
}

void Rigidbody::OnEnable() {
    if (!world_) world_ = PhysicsWorld::Of(Engine::Current());
    // Set before Refresh, which rebuilds from the components that are in the world.
    inWorld_ = true;
    world_->Refresh(gameObject());
}

void Rigidbody::OnDisable() {
    if (!inWorld_) return;
    inWorld_ = false;
    world_->Refresh(gameObject());
}

void Rigidbody::SettingsChanged(bool rebuild) {
    if (rebuild && world_ && inWorld_) world_->Refresh(gameObject());
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison also refuses NaN, for which mass > 0 is false; infinity is left to
    // isfinite. AddForceAtPosition divides by mass_ and relies on this.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Debug::LogError("Mass of '" + name() + "' refused: it must be a finite value above 0");
        return;
    }
    mass_ = mass;
    SettingsChanged(true);
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        Debug::LogError("Drag of '" + name() + "' refused: it must be a finite value of 0 or more");
        return;
    }
    drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        Debug::LogError("Angular drag of '" + name() + "' refused: it must be a finite value of 0 or more");
        return;
    }
    angularDrag_ = drag;
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    // A body asleep in mid-air would keep hanging there after gravity came on, so it is woken.
    // Turning gravity off needs no waking.
    if (body_ && on) body_->body->activate(true);
}

void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    // Cleared before the rebuild, so no speed from its time as a dynamic body stays stored.
    if (on) {
        velocity_ = Vector3::zero();
        angularVelocity_ = Vector3::zero();
    }
    SettingsChanged(true);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (detection_ == mode) return;
    detection_ = mode;
    SettingsChanged(true);
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
    // The check comes first, so a kinematic body still logs an error for a vector that is not
    // finite.
    if (!Accepted(v, "Velocity", *this) || isKinematic_) return;
    velocity_ = v;
    if (body_) {
        body_->body->setLinearVelocity(ToBt(v));
        body_->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!Accepted(w, "Angular velocity", *this) || isKinematic_) return;
    angularVelocity_ = w;
    if (body_) {
        body_->body->setAngularVelocity(ToBt(w));
        body_->body->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    return body_ ? FromBt(body_->body->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBt(body_->body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // position() and the centre of mass used below are the same Bullet origin, so the arm is zero
    // and the push causes no turn.
    AddForceAtPosition(force, position(), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!Accepted(force, "Force", *this) || !Accepted(position, "Force position", *this) || isKinematic_) return;
    // The point of attack is ignored here. With mass 2, an Impulse of 10 adds 5 to the velocity
    // and a VelocityChange of 10 adds 10.
    if (!body_ || !body_->dynamic) {
        // Out of the world no step will apply a force; what changes the velocity at once is kept.
        if (mode == ForceMode::Impulse) velocity_ += force / mass_;
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        return;
    }
    btRigidBody* b = body_->body.get();
    btVector3 f = ToBt(force);
    // Bullet takes the point relative to the centre of mass, not in world space.
    btVector3 arm = ToBt(position) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: b->applyForce(f, arm); break;
        // Bullet divides by the mass, so multiplying first cancels it: 3 on mass 2 becomes a force
        // of 6 and again an acceleration of 3.
        case ForceMode::Acceleration: b->applyForce(f * mass_, arm); break;
        case ForceMode::Impulse: b->applyImpulse(f, arm); break;
        case ForceMode::VelocityChange: b->applyImpulse(f * mass_, arm); break;
    }
    b->activate(true);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Only stored, so a second call before the target is used replaces the first.
    if (Accepted(position, "MovePosition target", *this)) moveTarget_ = position;
}

void Rigidbody::Teleport(Vector3 position) { Teleport(position, transform()->rotation()); }

void Rigidbody::Teleport(Vector3 position, Quaternion rotation) {
    if (!Accepted(position, "Teleport position", *this)) return;
    if (!Finite({rotation.x, rotation.y, rotation.z}) || !std::isfinite(rotation.w)) {
        Debug::LogError("Teleport rotation of '" + name() + "' refused: not finite");
        return;
    }
    // world_ stays set after OnDisable, so the code below runs only for a component that was never
    // enabled.
    if (world_) {
        world_->Teleport(*this, position, rotation);
        return;
    }
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
    velocity_ = Vector3::zero();
    angularVelocity_ = Vector3::zero();
    moveTarget_.reset();
}

void Rigidbody::Sleep() {
    if (!body_ || !body_->dynamic) return;
    btRigidBody* b = body_->body.get();
    // Motion and pending forces are cleared first; otherwise the body would carry on with them
    // when woken.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->clearForces();
    b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (body_ && body_->dynamic) body_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return body_ && body_->dynamic && body_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
