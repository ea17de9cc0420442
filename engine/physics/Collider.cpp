/*
 * Keeps a collider's settings in step with the physics world. Enabling joins the world and
 * refreshes the object; setters check their input, store it and refresh only while the collider is
 * in the world. Disabling keeps the world pointer for a later enable.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Does nothing if a derived destructor has already detached, since inWorld_ is then false.
Collider::~Collider() { DetachFromWorld(); }

void Collider::DetachFromWorld() {
    if (world_ && inWorld_) {
        world_->ColliderLeaving(this);
        world_->Forget(this);
    }
    inWorld_ = false;
}

void Collider::OnEnable() {
    if (!world_) world_ = PhysicsWorld::Of(Engine::Current());
    inWorld_ = true;
    world_->Refresh(gameObject());
}

void Collider::OnDisable() {
    if (!inWorld_) return;
    // Cleared before the calls below, so the refresh runs with this collider already marked as
    // out.
    inWorld_ = false;
    world_->ColliderLeaving(this);
    world_->Refresh(gameObject());
}

void Collider::GeometryChanged() {
    if (world_ && inWorld_) world_->Refresh(gameObject());
}

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    GeometryChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    // The negated comparisons also refuse NaN, which fails every ordering test. Bounciness needs
    // no finiteness check because its upper bound excludes infinity.
    if (!(material.friction >= 0) || !std::isfinite(material.friction) || !(material.bounciness >= 0) ||
        !(material.bounciness <= 1)) {
        Debug::LogError("Physic material of '" + name() +
                        "' refused: friction must be 0 or more and bounciness between 0 and 1");
        return;
    }
    material_ = material;
    GeometryChanged();
}

void Collider::SetCenter(Vector3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Debug::LogError("Collider centre of '" + name() + "' refused: not finite");
        return;
    }
    center_ = center;
    GeometryChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

}  // namespace engine
