#pragma once
// A moving body: the colliders of its own object move with it. Dynamic bodies are moved by the simulation and
// write their object's transform after each fixed step; kinematic bodies follow their transform (a transform
// change places them at once, MovePosition moves them during the next step) and push dynamic bodies aside.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class PhysicsWorld;
struct PhysicsBody;

enum class ForceMode {
    Force,           ///< newtons, spread over the next step (mass counts)
    Acceleration,    ///< metres per second squared over the next step (mass ignored)
    Impulse,         ///< newton-seconds, at once (mass counts)
    VelocityChange,  ///< metres per second, at once (mass ignored)
};

enum class CollisionDetectionMode {
    Discrete,    ///< overlap tests at the end of each step
    Continuous,  ///< sweeps the body along its motion, so a fast small body cannot pass through a thin wall
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    /// Kilograms; zero, negative or non-finite masses are refused with an error.
    void SetMass(float mass);
    /// Linear drag: each step scales the velocity by 1 / (1 + drag * step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    /// Takes effect at once: a body made dynamic can be pushed in the same frame.
    void SetIsKinematic(bool on);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    /// Ignored by kinematic bodies (they move with their transform).
    void SetVelocity(Vector3 v);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    /// Where the body is now (its transform may lag until the next step writes it).
    Vector3 position() const;
    Quaternion rotation() const;

    /// Pushes the body's centre; kinematic bodies ignore forces.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Pushes at a world point, which also turns the body.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Kinematic: moves there during the next step, pushing what lies in the way. Dynamic: places the body there
    /// at the next step, keeping its velocity.
    void MovePosition(Vector3 position);
    /// Places body and transform at once and stops the body (velocity, spin and pending forces cleared).
    void Teleport(Vector3 position);
    void Teleport(Vector3 position, Quaternion rotation);

    /// A sleeping body is not simulated until a force, a contact or WakeUp stirs it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    /// Applies the changed settings to the world's body.
    void SettingsChanged(bool rebuild);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    /// Kept while the body is out of the world.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    std::optional<Vector3> moveTarget_;
    bool inWorld_ = false;
    std::shared_ptr<PhysicsWorld> world_;
    PhysicsBody* body_ = nullptr;
};

}  // namespace engine
