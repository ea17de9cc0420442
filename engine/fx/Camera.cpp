#include "engine/fx/Camera.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : Engine::Current().FindAllActive<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Engine::Current().FindAllActive<Camera>())
        if (c->enabled()) out.push_back(c);
    return out;
}

void Camera::SetFieldOfView(float deg) { fieldOfView_ = Mathf::Clamp(deg, 0.00001f, 179.0f); }
void Camera::SetOrthographicSize(float s) { orthographicSize_ = s; }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Transform* t = transform();
    Vector3 p = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float halfH = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    float x, y;
    if (orthographic_) {
        x = p.x / halfW;
        y = p.y / halfH;
    } else {
        // A point in the camera's plane has no projection; put it far off to the side it lies on.
        float z = std::fabs(p.z) > 1e-7f ? p.z : 1e-7f;
        x = p.x / (z * halfW);
        y = p.y / (z * halfH);
    }
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, p.z};
}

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
        Vector3 origin = ViewportToWorldPoint({v.x, v.y, near_});
        return {origin, transform()->forward().normalized()};
    }
    Vector3 through = ViewportToWorldPoint({v.x, v.y, 1.0f});
    Vector3 origin = transform()->position();
    return {origin, (through - origin).normalized()};
}

}  // namespace engine
