#pragma once
// What a collision-begin moment hands to each side. Pointers are valid during the call only.

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    /// Unit normal pointing away from the other collider, towards this side.
    Vector3 normal;
    /// Distance of the surfaces at the point (negative when they overlap).
    float separation = 0;
};

struct Collision {
    /// The other side's collider, object, transform and rigidbody (none for a static collider).
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    /// This side's velocity minus the other side's, both as they were before the step.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
