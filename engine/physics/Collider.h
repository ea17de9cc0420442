#pragma once
// Base of the physical shapes of an object. A collider on an object with a Rigidbody moves with that body;
// any other collider (one on a child object too) is static and follows its transform, and a body never touches
// the colliders of its own children. A trigger reports overlaps and does not push. Triggers are tested at the end
// of each step, so a zone must be deeper than a body travels in one step to be sure to see it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct PhysicsBody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    const PhysicMaterial& material() const { return material_; }
    /// Friction must be 0 or more and bounciness within [0, 1]; other values are refused with an error.
    void SetMaterial(const PhysicMaterial& material);
    /// Offset of the shape from the object's origin, in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    /// The rigidbody that moves this collider, or none when it is static (or out of the world).
    Rigidbody* attachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    /// Rebuilds the collider's part of the world after a change of its geometry.
    void GeometryChanged();
    /// Takes the collider out of the world at once (a derived destructor frees what its shape uses).
    void DetachFromWorld();
    /// The Bullet shape for the given absolute world scale, or none when there is nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;
    /// Mesh shapes cannot move dynamically; they only serve static and kinematic bodies.
    virtual bool dynamicCapable() const { return true; }

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    PhysicMaterial material_;
    Vector3 center_;
    bool inWorld_ = false;
    bool warnedStatic_ = false;
    std::shared_ptr<PhysicsWorld> world_;
    PhysicsBody* body_ = nullptr;
};

}  // namespace engine
