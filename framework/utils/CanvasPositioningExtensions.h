#pragma once
// World, screen and viewport points as positions on an interface canvas, relative to the
// canvas's centre in canvas units. A missing canvas (or camera, with no main camera) throws
// NullReferenceError.

#include "engine/fx/Camera.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"

namespace vq {

class CanvasPositioningExtensions {
public:
    /// ((x - 0.5) * width, (y - 0.5) * height, 0), with the size delta of the canvas's rectangle.
    static engine::Vector3 ViewportToCanvasPosition(engine::Canvas* canvas, engine::Vector3 viewportPosition);
    /// The viewport position of (x / screen width, y / screen height).
    static engine::Vector3 ScreenToCanvasPosition(engine::Canvas* canvas, engine::Vector3 screenPosition);
    /// The point seen by the camera (the main camera when none is given).
    static engine::Vector3 WorldToCanvasPosition(engine::Canvas* canvas, engine::Vector3 worldPosition,
                                                 engine::Camera* camera = nullptr);
};

}  // namespace vq
