#pragma once
// Setting single coordinates of an object's position and stepping it towards a target.
// "World" is the absolute position, "local" the position relative to the parent. A missing
// object throws NullReferenceError.

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace vq {

class PlacementUtils {
public:
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;

    /// Steps world x by speed * deltaTime towards destinationX; true once there (a step that
    /// would pass the target stops on it).
    static bool MoveToWorldX(Transform* object, float destinationX, float speed, float deltaTime);
    /// The same in the xy plane along the straight line to the destination; z kept.
    static bool MoveToWorldXY(Transform* object, float destinationX, float destinationY, float speed, float deltaTime);

    static void SetPositionXY(Transform* object, Vector3 position);
    static void SetPositionX(Transform* object, float value);
    static void SetPositionY(Transform* object, float value);
    static void SetPositionZ(Transform* object, float value);
    static void SetLocalPositionXY(Transform* object, Vector3 position);
    static void SetLocalPositionX(Transform* object, float value);
    static void SetLocalPositionY(Transform* object, float value);
    static void SetLocalPositionZ(Transform* object, float value);
};

}  // namespace vq
