/*
 * Manages a renderer's shared and own materials and decides whether the cameras see it.
 * RefreshVisibility reads the camera views once, tests the world bounds of each usable renderer
 * against them and hands the answer to SetVisible, which calls the handlers only on a change.
 * isVisible makes the same test on demand but leaves the stored answer alone, so it notifies
 * nobody.
 */
#include "engine/fx/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefList.h"
#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/fx/IRendererVisibilityHandler.h"

namespace engine {

// Once the copy exists, later edits to the shared material no longer reach this renderer.
std::shared_ptr<Material> Renderer::material() {
    if (!own_) own_ = std::make_shared<Material>(shared_ ? *shared_ : Material());
    return own_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    shared_ = m;
    // The copy is made at once, so later changes to m do not alter what is drawn; null clears both
    // materials.
    own_ = m ? std::make_shared<Material>(*m) : nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    own_.reset();
}

// All eight corners are transformed because a rotation can make any of them the outermost. A unit
// box turned 45 degrees about y grows from an x extent of 0.5 to about 0.707.
Renderer::Bounds Renderer::WorldBounds(Bounds local) const {
    Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (int i = 0; i < 8; ++i) {
        Vector3 e = local.extents;
        Vector3 corner = local.center + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
        Vector3 w = transform()->TransformPoint(corner);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

namespace {
/// Whether a camera's view overlaps a box: the projections of the box's corners in front of the camera
/// span some of the viewport.
bool Sees(const Camera::View& view, const Renderer::Bounds& b) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool ahead = false;
    for (int i = 0; i < 8; ++i) {
        Vector3 e = b.extents;
        Vector3 corner = b.center + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
        Vector3 v = view.ToViewport(corner);
        // Corners outside the depth range are dropped before x and y are used, since a perspective
        // projection mirrors points behind the camera.
        if (v.z < view.nearPlane || v.z > view.farPlane) continue;
        ahead = true;
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    // Ranges are compared, not single corners, so a box spanning -1 to 2 counts as seen although
    // no corner is inside the viewport; one spanning 1.1 to 1.4 does not.
    return ahead && x1 >= 0 && x0 <= 1 && y1 >= 0 && y0 <= 1;
}

/// The renderers of one engine, registered when made.
struct RendererRegistry {
    explicit RendererRegistry(Engine&) {}
    RefList<Renderer> renderers;
};

bool SeenByAny(const std::vector<Camera::View>& views, const Renderer::Bounds& b) {
    return std::any_of(views.begin(), views.end(), [&](const Camera::View& v) { return Sees(v, b); });
}

std::vector<Camera::View> AllViews() {
    std::vector<Camera::View> views;
    for (Camera* c : Camera::allCameras()) views.push_back(c->view());
    return views;
}
}  // namespace

Renderer::Renderer() { Engine::Current().Extension<RendererRegistry>().renderers.Add(this); }

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    return SeenByAny(AllViews(), bounds());
}

void Renderer::RefreshVisibility() {
    auto& registry = Engine::Current().Extension<RendererRegistry>();
    registry.renderers.Shed();
    const std::vector<Camera::View> views = AllViews();
    // Handlers may add or destroy renderers; the pass covers the ones there were when it began.
    const std::vector<Ref<Renderer>> renderers = registry.renderers.items();
    for (const Ref<Renderer>& ref : renderers) {
        Renderer* r = ref.get();
        // A handler called earlier in this pass may have destroyed or disabled this renderer.
        if (!r || !r->gameObject() || !r->isActiveAndEnabled()) continue;
        r->SetVisible(SeenByAny(views, r->bounds()));
    }
}

void Renderer::SetVisible(bool on) {
    if (on == visible_) return;
    // Stored before any handler runs, so that a handler disabling this renderer causes a nested
    // change to false and not an early return.
    visible_ = on;
    std::vector<Ref<Component>> handlers;
    for (auto* h : gameObject()->GetComponents<IRendererVisibilityHandler>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->enabled()) handlers.emplace_back(c);
    // The handlers were gathered as references because one may destroy another; those gone by
    // their turn are skipped.
    for (auto& r : handlers) {
        auto* h = dynamic_cast<IRendererVisibilityHandler*>(r.get());
        if (!h) continue;
        on ? h->OnBecameVisible() : h->OnBecameInvisible();
    }
}

// The pass skips disabled renderers, so their handlers learn of the loss of view here. An override
// in a derived class must call this one to keep that.
void Renderer::OnDisable() { SetVisible(false); }

}  // namespace engine
