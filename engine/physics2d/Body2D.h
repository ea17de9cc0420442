#pragma once
// A body of a 2D world: static (never moves), kinematic (moves by its velocity, pushes dynamic bodies, feels
// nothing) or dynamic (falls and collides). The colliders on the same object are its shapes. The body sits
// where the object's transform is (in the world's frame); moving the transform from code places the body there on the next step.
// Velocities are in canvas units per second, angles in degrees.

#include <memory>

#include <box2d/b2_math.h>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum class BodyType2D { Static, Kinematic, Dynamic };

class Body2D : public Component {
public:
    ~Body2D() override;

    /// Puts the body into the world at the transform's place, with the colliders already on the object.
    void Attach(std::shared_ptr<PhysicsWorld2D> world);
    PhysicsWorld2D* world() const { return world_.get(); }
    bool attached() const { return body_ != nullptr; }

    BodyType2D type() const { return type_; }
    /// May change at any time (a held coin becomes dynamic when it is dropped).
    void SetType(BodyType2D type);
    Vector2 velocity() const;
    void SetVelocity(Vector2 unitsPerSecond);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// An impulse in kilogram canvas units per second, through the centre of mass.
    void AddImpulse(Vector2 impulse);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool on);
    float mass() const;
    bool awake() const;

    /// Turns the body on in the world.
    void OnEnable() override;
    /// Takes the body out of the simulation (its contacts end) until enabled again.
    void OnDisable() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld2D;

    void SyncIn();
    void SyncOut();
    void Detach();

    std::shared_ptr<PhysicsWorld2D> world_;
    b2Body* body_ = nullptr;
    BodyType2D type_ = BodyType2D::Static;
    float gravityScale_ = 1.0f;
    bool fixedRotation_ = false;
    Vector2 pendingVelocity_;
    float pendingAngular_ = 0.0f;
    /// The place last written to (or read from) the transform, to see moves made by code.
    Vector3 placed_;
    float placedAngle_ = 0.0f;
    /// The body's place when it was last synchronised, in metres and radians.
    b2Vec2 placedMetres_{0.0f, 0.0f};
    float placedRadians_ = 0.0f;
    std::vector<Collider2D*> colliders_;
};

}  // namespace engine
