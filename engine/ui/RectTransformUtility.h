#pragma once
// Conversions between screen pixels and user-interface rectangles. With no camera a rectangle's world space
// is taken as screen space (screen-space canvases); with a camera (world-space canvases) the screen point's
// ray is cut with the rectangle's plane.

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    /// The point of the rectangle's plane under a screen point, in the rectangle's own space; false when the
    /// ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera = nullptr);
    /// Screen position of a world point: through the camera, or the point itself without one.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    /// The screen rectangle covered by the rectangle's corners.
    static Rect ScreenRect(const RectTransform* rect, const Camera* camera = nullptr);
};

}  // namespace engine
