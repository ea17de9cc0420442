#pragma once
// Base of the components that draw something in the scene: on or off (enabled), a material and bounds.
// material() is this renderer's own copy of the shared material, made on first use, so changing it changes
// this renderer only. Whether a camera sees a renderer is worked out only where it is read: when asked, and
// by the visibility pass the window runs before it draws, which tells the IRendererVisibilityHandler
// components of a renderer's object when that changed. A run that draws nothing spends nothing on it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/fx/Material.h"
#include "engine/math/Vector.h"

namespace engine {

class Renderer : public Component {
public:
    struct Bounds {
        Vector3 center;
        Vector3 extents;  ///< half the size
        Vector3 min() const { return center - extents; }
        Vector3 max() const { return center + extents; }
    };

    /// This renderer's own material (a copy of the shared one, made on first use).
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m);
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    /// Shares a material with other renderers (drops this renderer's own copy).
    void SetSharedMaterial(std::shared_ptr<Material> m);
    /// The material drawn: the own copy when there is one, else the shared one.
    const std::shared_ptr<Material>& currentMaterial() const { return own_ ? own_ : shared_; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Bounds in the object's own space (set by whoever builds the object).
    Bounds localBounds() const { return localBounds_; }
    void SetLocalBounds(Bounds b) { localBounds_ = b; }
    /// World-space box around the local bounds.
    virtual Bounds bounds() const { return WorldBounds(localBounds_); }
    /// Whether an active, enabled camera sees the bounds now.
    bool isVisible() const;
    /// The visibility pass: works out which active, enabled renderers the cameras see and tells the visibility
    /// handlers of those whose answer changed since the last pass.
    static void RefreshVisibility();

    Renderer();
    void OnDisable() override;

protected:
    /// The world-space box around a box in the object's own space.
    Bounds WorldBounds(Bounds local) const;

private:
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
    int sortingOrder_ = 0;
    Bounds localBounds_{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    bool visible_ = false;

    void SetVisible(bool on);
};

}  // namespace engine
