/*
 * Converts between screen points and a rectangle's plane, and tests whether a screen point lies
 * inside. The containment test builds on the local conversion, which builds on the world one, so a
 * missed plane travels up as false and leaves the output argument unwritten. The opposite
 * direction projects world points one by one and boxes a rectangle's four corners.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                             const Camera* camera, Vector3& world) {
    Transform* t = rect->transform();
    if (!camera) {
        world = {screen.x, screen.y, t->position().z};
        return true;
    }
    Camera::Ray ray = camera->ScreenPointToRay(screen);
    Vector3 normal = t->rotation() * Vector3::back();
    // Near zero the ray runs parallel to the plane, and the division below would give a huge or
    // infinite distance.
    float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-7f) return false;
    float dist = Vector3::Dot(t->position() - ray.origin, normal) / denom;
    // A negative distance means the plane is met behind the ray's origin.
    if (dist < 0) return false;
    world = ray.origin + ray.direction * dist;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                             const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    rect->Sync();
    Vector3 l = rect->transform()->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    Rect r = rect->rect();
    // The edges count as inside, so a point on an edge shared by two rectangles is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* camera) {
    auto corners = rect->GetWorldCorners();
    // The bounds start inverted so that the first corner replaces them. A rotated rectangle has no
    // fixed lowest corner, so the result is the axis-aligned box around it, which can be larger
    // than the shape itself.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        Vector2 s = WorldToScreenPoint(camera, c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
