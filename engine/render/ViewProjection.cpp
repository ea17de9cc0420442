/*
 * Takes world points to view space by undoing the camera's position and rotation, then to pixels
 * by dividing by half the visible extent. All values are copied at construction, so later camera
 * changes do not reach an existing object.
 */
#include "engine/render/ViewProjection.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/math/Mathf.h"

namespace engine {

ViewProjection::ViewProjection(Vector3 position, Quaternion rotation, bool orthographic, float fieldOfView,
                               float orthographicSize, float nearPlane, float farPlane, float screenWidth,
                               float screenHeight)
    : position_(position),
      inverse_(Quaternion::Inverse(rotation)),
      ortho_(orthographic),
      near_(nearPlane),
      far_(farPlane),
      width_(screenWidth),
      height_(screenHeight) {
    // Half the visible height: in world units for an orthographic view, at distance 1 for a
    // perspective one. A field of view of 90 degrees gives 1.
    halfH_ = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    halfW_ = halfH_ * (screenHeight > 0 ? screenWidth / screenHeight : 1.0f);
}

ViewProjection ViewProjection::Of(const Camera& camera, float screenWidth, float screenHeight) {
    const Transform* t = camera.transform();
    return ViewProjection(t->position(), t->rotation(), camera.orthographic(), camera.fieldOfView(),
                          camera.orthographicSize(), camera.nearClipPlane(), camera.farClipPlane(), screenWidth,
                          screenHeight);
}

Vector3 ViewProjection::ToView(Vector3 world) const { return inverse_ * (world - position_); }

Vector3 ViewProjection::DirectionToView(Vector3 d) const { return inverse_ * d; }

Vector3 ViewProjection::ViewToScreen(Vector3 p) const {
    float x, y;
    if (ortho_) {
        x = p.x / halfW_;
        y = p.y / halfH_;
    } else {
        // Avoids dividing by zero only. Negative depths pass and come out mirrored, so callers
        // check the depth first.
        float z = std::fabs(p.z) > 1e-7f ? p.z : 1e-7f;
        x = p.x / (z * halfW_);
        y = p.y / (z * halfH_);
    }
    return {(x + 1.0f) * 0.5f * width_, (y + 1.0f) * 0.5f * height_, p.z};
}

float ViewProjection::PixelsPerUnit(float depth) const {
    if (ortho_) return 0.5f * height_ / halfH_;
    // With height 1920, halfH_ 1 and depth 10 this gives 96; points at or behind the camera give
    // 0.
    return depth > 1e-6f ? 0.5f * height_ / (halfH_ * depth) : 0.0f;
}

}  // namespace engine
