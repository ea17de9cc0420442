#pragma once
// One Bullet object of the world: a rigidbody's own body, a static collider, or a trigger that follows a body.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// Hands Bullet the pose a kinematic object is to have at the end of the coming step.
struct KinematicMotion : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = pose; }
    void setWorldTransform(const btTransform&) override {}
};

/// The fields every step reads for every body come first, in one cache line.
struct alignas(64) PhysicsBody {
    GameObject* owner = nullptr;
    /// The owner's transform (an object keeps its transform for life).
    Transform* transform = nullptr;
    /// The placement stamp when they were last found to agree: an unchanged transform needs no second look.
    std::uint64_t agreedAt = 0;
    /// The transform's pose when the body and the transform last agreed.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    int layer = 0;
    bool drives = false;   ///< the rigidbody's own body
    bool dynamic = false;  ///< simulated (a non-kinematic rigidbody's own body)
    bool trigger = false;  ///< overlaps only
    /// The rigidbody this object moves with (its own body, or a trigger following it); none when static.
    Rigidbody* rigidbody = nullptr;
    Vector3 preStepVelocity;
    /// In the order of the shape's children.
    std::vector<Collider*> colliders;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCollisionShape* shape = nullptr;
    std::unique_ptr<KinematicMotion> motion;
    std::unique_ptr<btRigidBody> body;
    /// World scale the shapes were built for.
    Vector3 scale;
};

}  // namespace engine
