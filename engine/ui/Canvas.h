#pragma once
// The root of a user-interface tree. A screen-space canvas is laid out at its reference resolution
// (1080 x 1920 portrait by default) and scaled uniformly to fit the screen, centred (letterboxed); its world
// space is the screen's pixel space (origin at the bottom left), so the world position of any element under
// it is its screen position. A world-space canvas is placed by its Transform like any object.
// A canvas below another one only groups its elements for drawing order (with overrideSorting).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    /// Drawing order among canvases: higher draws later (on top).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// A nested canvas with overrideSorting draws by its own sortingOrder instead of its parent's.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    /// The drawing order in force for this canvas (its own, or that of the canvas it sorts with).
    int effectiveSortingOrder() const;
    /// Screen pixels per canvas unit (1 for a world-space canvas).
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    /// Point on the canvas, relative to its centre in canvas units, of a screen pixel.
    Vector2 ScreenToCanvasPosition(Vector2 screen) const;
    Vector2 CanvasToScreenPosition(Vector2 canvasPoint) const;
    /// ((x - 0.5) * width, (y - 0.5) * height) of the canvas rectangle.
    Vector2 ViewportToCanvasPosition(Vector2 viewport) const;
    /// The canvas point over a world point seen by a camera (the main camera when none); zero, and an error
    /// logged, without a camera.
    Vector2 WorldToCanvasPosition(Vector3 world, const Camera* camera = nullptr) const;

    /// Places a root screen-space canvas over the current screen size.
    void Fit();
    /// Fits every root canvas, runs the layouts of every canvas and settles every rectangle.
    static void ForceUpdateCanvases();
    /// Fits every root canvas and runs the layouts of the trees that have layout components (the end of
    /// every frame runs it).
    static void UpdateLayouts();
    /// Active root canvases, lowest sorting order first (creation order among equals).
    static std::vector<Canvas*> RootCanvases();
    /// The canvas an object belongs to (the nearest on it or above it), or none.
    static Canvas* Of(const GameObject* go);

    void Awake() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
