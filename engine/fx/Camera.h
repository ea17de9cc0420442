#pragma once
// A camera: its placement comes from its Transform (looking along +z of its rotation); perspective or
// orthographic; conversions between world, viewport (0..1 from the bottom left) and screen pixels. Every camera
// is known to its engine from the moment it is made, so finding the cameras searches no objects.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera : public Component {
public:
    struct Ray {
        Vector3 origin;
        Vector3 direction;  ///< unit length
    };

    Camera();

    /// The first active, enabled camera tagged "MainCamera", or none.
    static Camera* main();
    /// Every active, enabled camera, in the order of their objects.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    /// Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float deg);
    /// Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s);
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    /// Width over height of the screen.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    /// The camera's placement and projection read once, to convert many points.
    struct View {
        Vector3 position;
        Quaternion inverseRotation;
        bool orthographic = false;
        float halfWidth = 1, halfHeight = 1;  ///< of the view at distance 1 (perspective) or in world units
        float nearPlane = 0, farPlane = 0;
        /// The same as WorldToViewportPoint.
        Vector3 ToViewport(Vector3 world) const;
    };
    View view() const;

    /// Viewport point of a world point; z is the distance in front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(Vector3 world) const { return view().ToViewport(world); }
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// World point at viewport (x, y) and distance z in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace engine
