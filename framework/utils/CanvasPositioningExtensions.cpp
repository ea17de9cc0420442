/*
 * Reduces screen and world points to viewport points and hands them to one shared step, which asks
 * the canvas for the position. That step checks the canvas for null and sets z to 0, so a point's
 * depth is dropped.
 */
#include "framework/utils/CanvasPositioningExtensions.h"

#include "engine/core/Application.h"
#include "framework/query/NullReferenceError.h"

namespace vq {

using engine::Vector2;
using engine::Vector3;

Vector3 CanvasPositioningExtensions::ViewportToCanvasPosition(engine::Canvas* canvas, Vector3 viewportPosition) {
    if (!canvas) throw NullReferenceError();
    Vector2 p = canvas->ViewportToCanvasPosition({viewportPosition.x, viewportPosition.y});
    return {p.x, p.y, 0.0f};
}

Vector3 CanvasPositioningExtensions::ScreenToCanvasPosition(engine::Canvas* canvas, Vector3 screenPosition) {
    // On a screen 1920 wide, x = 480 becomes 0.25.
    Vector3 viewport(screenPosition.x / static_cast<float>(engine::Screen::width()),
                     screenPosition.y / static_cast<float>(engine::Screen::height()), 0.0f);
    return ViewportToCanvasPosition(canvas, viewport);
}

Vector3 CanvasPositioningExtensions::WorldToCanvasPosition(engine::Canvas* canvas, Vector3 worldPosition,
                                                           engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    // Tested after the fallback to the main camera; when the canvas is missing too, this error
    // comes first.
    if (!camera) throw NullReferenceError("no camera given and no main camera");
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(worldPosition));
}

}  // namespace vq
