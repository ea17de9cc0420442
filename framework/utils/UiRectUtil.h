#pragma once
// Anchors, sizes, whole-number placements and mirroring of interface rectangles. A missing
// rectangle or object throws NullReferenceError.

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace vq {

class UiRectUtil {
public:
    using RectTransform = engine::RectTransform;

    /// Moves the offsets into the anchors (fractions of the parent's size), then clears the
    /// offsets and centres the pivot: the rectangle keeps its place and size.
    static void AnchorAroundObject(RectTransform* rectangle);
    /// Anchors and pivot at the centre, size delta = the current width and height, world
    /// position kept.
    static void SetCenterAnchors(RectTransform* rectangle);
    /// Size delta = the parent's width and height; local position zero.
    static void FitToParentSize(RectTransform* rectangle);
    /// Whole-number position, size (or offsets, for a rectangle stretched by its anchors),
    /// scale and rotation angles.
    static void RoundPlacementValues(RectTransform* rectangle);
    /// Each component to the nearest whole number, halves to the even neighbour.
    static engine::Vector2 Round(engine::Vector2 value);
    static engine::Vector3 Round(engine::Vector3 value);
    /// Negates local x (LocalMirrorByX), local y (LocalMirrorByY) or both (LocalMirroByXY).
    static void LocalMirrorByX(engine::Transform* object);
    static void LocalMirrorByY(engine::Transform* object);
    static void LocalMirroByXY(engine::Transform* object);
};

}  // namespace vq
