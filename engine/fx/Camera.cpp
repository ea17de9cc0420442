/*
 * Converts points between world, viewport and screen space, and keeps a list of cameras per engine
 * for the static lookups. The constructor enters a camera and marks the list unsorted; a lookup
 * then sheds freed cameras and sorts only if needed. Screen conversions pass through viewport
 * space in both directions. View::ToViewport and ViewportToWorldPoint are inverses built on the
 * same half extents, so a change to one needs the matching change in the other.
 */
#include "engine/fx/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefList.h"

namespace engine {

namespace {
/// The cameras of one engine, in the order of their objects (then of their components); freed ones drop out.
struct CameraRegistry {
    explicit CameraRegistry(Engine&) {}
    RefList<Camera> cameras;
    bool sorted = true;

    // Freed cameras are shed before the sort because its comparison reads through each reference.
    const std::vector<Ref<Camera>>& Live() {
        cameras.Shed();
        auto& all = cameras.items();
        if (!sorted) {
            // Objects and components are numbered in the order they were made, as the engine keeps its objects.
            std::stable_sort(all.begin(), all.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
                // The object's number decides first and the component's only breaks ties, so (4,
                // 9) comes before (5, 6).
                auto ka = std::pair(a->gameObject()->GetInstanceID(), a->GetInstanceID());
                auto kb = std::pair(b->gameObject()->GetInstanceID(), b->GetInstanceID());
                return ka < kb;
            });
            sorted = true;
        }
        return all;
    }
};

bool Shows(const Camera& c) { return c.enabled() && c.gameObject()->activeInHierarchy(); }
}  // namespace

Camera::Camera() {
    auto& registry = Engine::Current().Extension<CameraRegistry>();
    registry.cameras.Add(this);
    // A camera added to an old object belongs before those of newer objects, so the order of
    // making is not enough.
    registry.sorted = false;
}

Camera* Camera::main() {
    for (const Ref<Camera>& c : Engine::Current().Extension<CameraRegistry>().Live())
        if (Shows(*c) && c->gameObject()->CompareTag("MainCamera")) return c.get();
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : Engine::Current().Extension<CameraRegistry>().Live())
        if (Shows(*c)) out.push_back(c.get());
    return out;
}

// Half the angle stays above 0 and at most 89.5 degrees, which keeps its tangent positive and
// finite; ToViewport divides by it.
void Camera::SetFieldOfView(float deg) { fieldOfView_ = Mathf::Clamp(deg, 0.00001f, 179.0f); }
void Camera::SetOrthographicSize(float s) { orthographicSize_ = s; }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f; }

Camera::View Camera::view() const {
    const Transform* t = transform();
    View v;
    v.position = t->position();
    v.inverseRotation = Quaternion::Inverse(t->rotation());
    v.orthographic = orthographic_;
    // In perspective this is the half height at distance 1: 60 degrees give tan 30 = 0.577, so 10
    // units ahead the view reaches 5.77 above its middle.
    v.halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    v.halfWidth = v.halfHeight * aspect();
    v.nearPlane = near_;
    v.farPlane = far_;
    return v;
}

// Dividing by the half extents gives -1..1 across the view, which the last line maps to 0..1. With
// a 90 degree field of view, a point 2 ahead and 1 up gives 1 / (2 * 1) = 0.5, so y = 0.75. In
// perspective a negative z mirrors x and y, so check z before using them.
Vector3 Camera::View::ToViewport(Vector3 world) const {
    Vector3 p = inverseRotation * (world - position);
    float x, y;
    if (orthographic) {
        x = p.x / halfWidth;
        y = p.y / halfHeight;
    } else {
        // A point in the camera's plane has no projection; put it far off to the side it lies on.
        float z = std::fabs(p.z) > 1e-7f ? p.z : 1e-7f;
        x = p.x / (z * halfWidth);
        y = p.y / (z * halfHeight);
    }
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, p.z};
}

// In perspective the sideways offset grows with z, so z = 0 gives the camera's own position
// whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float halfH = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    float x = v.x * 2.0f - 1.0f, y = v.y * 2.0f - 1.0f;
    Vector3 local = orthographic_ ? Vector3(x * halfW, y * halfH, v.z) : Vector3(x * halfW * v.z, y * halfH * v.z, v.z);
    Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const { return {v.x * pixelWidth(), v.y * pixelHeight(), v.z}; }

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {pixelWidth() > 0 ? s.x / pixelWidth() : 0.0f, pixelHeight() > 0 ? s.y / pixelHeight() : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Camera::Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    if (orthographic_) {
        // Orthographic rays run parallel, each starting at its own point on the near plane.
        // Perspective rays all start at the camera, and the point at distance 1 serves only to
        // give the direction.
        Vector3 origin = ViewportToWorldPoint({v.x, v.y, near_});
        return {origin, transform()->forward().normalized()};
    }
    Vector3 through = ViewportToWorldPoint({v.x, v.y, 1.0f});
    Vector3 origin = transform()->position();
    return {origin, (through - origin).normalized()};
}

}  // namespace engine
