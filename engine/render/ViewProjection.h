#pragma once
// A camera's view frozen for one frame: world points to the camera's own space (x right, y up, z ahead) and
// on to screen pixels (origin at the bottom left), the same mapping as Camera's conversions.

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;

class ViewProjection {
public:
    ViewProjection(Vector3 position, Quaternion rotation, bool orthographic, float fieldOfView, float orthographicSize,
                   float nearPlane, float farPlane, float screenWidth, float screenHeight);
    /// The view of a camera over a screen of the given size.
    static ViewProjection Of(const Camera& camera, float screenWidth, float screenHeight);

    Vector3 ToView(Vector3 world) const;
    /// Screen pixels (x, y) of a point in view space, and its distance ahead (z).
    Vector3 ViewToScreen(Vector3 view) const;
    Vector3 WorldToScreen(Vector3 world) const { return ViewToScreen(ToView(world)); }
    /// Screen pixels per world unit at a distance ahead.
    float PixelsPerUnit(float depth) const;
    /// A direction in world space turned into view space.
    Vector3 DirectionToView(Vector3 worldDirection) const;

    float nearPlane() const { return near_; }
    float farPlane() const { return far_; }
    float screenWidth() const { return width_; }
    float screenHeight() const { return height_; }
    bool orthographic() const { return ortho_; }

private:
    Vector3 position_;
    Quaternion inverse_;
    bool ortho_;
    float halfH_, halfW_;
    float near_, far_;
    float width_, height_;
};

}  // namespace engine
