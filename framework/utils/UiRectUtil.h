#pragma once
// Whole-number rounding and mirroring of placements. The anchor and size operations of
// interface rectangles wait for the engine's interface toolkit.

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace vq {

class UiRectUtil {
public:
    /// Each component to the nearest whole number, halves to the even neighbour.
    static engine::Vector2 Round(engine::Vector2 value);
    static engine::Vector3 Round(engine::Vector3 value);
    /// Negates local x (LocalMirrorByX), local y (LocalMirrorByY) or both (LocalMirroByXY).
    static void LocalMirrorByX(engine::Transform* object);
    static void LocalMirrorByY(engine::Transform* object);
    static void LocalMirroByXY(engine::Transform* object);
};

}  // namespace vq
