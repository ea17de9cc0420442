/*
 * Moves objects by reading their position, changing some coordinates and writing the whole vector
 * back. The setters go through one helper that takes optional coordinates, where an empty one
 * means "keep". The two stepping functions are meant to be called repeatedly with the elapsed
 * time: each call moves the object once and returns true when the target is reached.
 */
#include "framework/utils/PlacementUtils.h"

#include <optional>

#include "framework/query/NullReferenceError.h"

namespace vq {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Returns the pointer it checked, so a call can be chained in front of the first use.
Transform* Require(Transform* object) {
    if (!object) throw NullReferenceError();
    return object;
}

/// Replaces the given coordinates of the world or local position, keeping the others.
void Place(Transform* object, bool world, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    // Either branch checks the object, which makes the unchecked writes below valid.
    Vector3 p = world ? Require(object)->position() : Require(object)->localPosition();
    if (x) p.x = *x;
    if (y) p.y = *y;
    if (z) p.z = *z;
    if (world)
        object->SetPosition(p);
    else
        object->SetLocalPosition(p);
}

// A difference of 0 counts as positive, so callers test for an exact hit separately.
float Direction(float difference) { return difference >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

bool PlacementUtils::MoveToWorldX(Transform* object, float destinationX, float speed, float deltaTime) {
    Vector3 p = Require(object)->position();
    if (destinationX - p.x == 0.0f) return true;
    float direction = Direction(destinationX - p.x);
    float newX = speed * deltaTime * direction + p.x;
    bool arrived = false;
    // Without this test a step to the right that lands exactly on the target would return false,
    // because Direction(0) is also 1.
    if (destinationX - newX == 0.0f) {
        arrived = true;
    } else if (Direction(destinationX - newX) != direction) {
        // From 8 towards 10 with a step of 4, newX is 12 and the remaining direction turns
        // negative, so the object is put on 10.
        newX = destinationX;
        arrived = true;
    }
    object->SetPosition({newX, p.y, p.z});
    return arrived;
}

bool PlacementUtils::MoveToWorldXY(Transform* object, float destinationX, float destinationY, float speed,
                                   float deltaTime) {
    Vector3 p = Require(object)->position();
    Vector2 destination(destinationX, destinationY);
    Vector2 delta = destination - Vector2(p.x, p.y);
    // Leaves before a zero-length vector is normalized. Written as a negation, the test also
    // returns true, without moving, when the distance is not a number.
    if (!(delta.magnitude() > 0.0f)) return true;
    Vector2 direction = delta.normalized();
    Vector2 next = Vector2(p.x, p.y) + direction * (speed * deltaTime);
    Vector2 rest = destination - next;
    bool arrived = true;
    if (rest.magnitude() > 0.0f) {
        // A remaining direction that differs from the direction of the step counts as having
        // passed the target, and the object is then put on the destination itself.
        if (rest.normalized() == direction)
            arrived = false;
        else
            next = destination;
    }
    object->SetPosition({next.x, next.y, p.z});
    return arrived;
}

// Just x and y of the argument are used; its z is ignored and the object keeps its own.
void PlacementUtils::SetPositionXY(Transform* object, Vector3 position) { Place(object, true, position.x, position.y, {}); }
void PlacementUtils::SetPositionX(Transform* object, float value) { Place(object, true, value, {}, {}); }
void PlacementUtils::SetPositionY(Transform* object, float value) { Place(object, true, {}, value, {}); }
void PlacementUtils::SetPositionZ(Transform* object, float value) { Place(object, true, {}, {}, value); }

void PlacementUtils::SetLocalPositionXY(Transform* object, Vector3 position) {
    Place(object, false, position.x, position.y, {});
}
void PlacementUtils::SetLocalPositionX(Transform* object, float value) { Place(object, false, value, {}, {}); }
void PlacementUtils::SetLocalPositionY(Transform* object, float value) { Place(object, false, {}, value, {}); }
void PlacementUtils::SetLocalPositionZ(Transform* object, float value) { Place(object, false, {}, {}, value); }

}  // namespace vq
