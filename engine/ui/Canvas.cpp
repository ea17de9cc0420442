/*
 * Keeps a root screen-space canvas fitted to the screen, converts points between screen, viewport,
 * world and canvas, and drives the layouts. Awake registers the canvas, and RootCanvases later
 * picks the active roots from that registry. Fit sets the rectangle, scale and position that the
 * conversions rely on, so both update functions fit the roots before they rebuild layouts.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void Canvas::Awake() {
    EventSystem::current();  // pointers reach the canvas, and its layout is kept up to date
    UiRegistry::current().AddCanvas(this);
    RectTransform::Require(gameObject());
    Fit();
}

void Canvas::SetRenderMode(RenderMode m) {
    renderMode_ = m;
    Fit();
}

void Canvas::SetReferenceResolution(Vector2 r) {
    // A size of zero or less is ignored and the old one stays, because scaleFactor divides by both
    // sides.
    if (r.x <= 0 || r.y <= 0) return;
    referenceResolution_ = r;
    Fit();
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Climbs to the top without stopping at the first hit, so the last canvas found is the
    // topmost.
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

int Canvas::effectiveSortingOrder() const {
    // A nested canvas with order 5 under a root with order 2 sorts at 2, or at 5 with
    // overrideSorting. The recursion stops at the nearest canvas that overrides or is the root.
    if (isRootCanvas() || overrideSorting_) return sortingOrder_;
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) return c->effectiveSortingOrder();
    return sortingOrder_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ != RenderMode::ScreenSpaceOverlay) return 1.0f;
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    Vector2 ref = root->referenceResolution_;
    // The smaller ratio makes the whole reference area fit: 1080 x 1920 on a 1080 x 2400 screen
    // gives min(1, 1.25) = 1, leaving 240 pixels free above and below. The lower bound keeps the
    // scale above 0.
    return std::max(0.0001f, std::min(sw / ref.x, sh / ref.y));
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Require(gameObject()); }

void Canvas::Fit() {
    if (!isRootCanvas() || renderMode_ != RenderMode::ScreenSpaceOverlay) return;
    RectTransform* rt = rectTransform();
    float s = scaleFactor();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(referenceResolution_);
    Transform* t = transform();
    // Divides out the parent's scale so that the world scale comes to s: under a parent scaled by
    // 2, s = 1 gives a local scale of 0.5. An axis with parent scale 0 is left undivided.
    Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    t->SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), 1.0f});
    t->SetRotation(Quaternion::identity());
    // Centring in pixels, together with the scale above, makes world positions under the canvas
    // equal screen pixels.
    t->SetPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f});
    rt->Sync();
}

Vector2 Canvas::ScreenToCanvasPosition(Vector2 screen) const {
    // Uses the canvas's own z so that the point lies in its plane before it is converted.
    Vector3 local = transform()->InverseTransformPoint({screen.x, screen.y, transform()->position().z});
    return {local.x, local.y};
}

Vector2 Canvas::CanvasToScreenPosition(Vector2 p) const {
    Vector3 w = transform()->TransformPoint({p.x, p.y, 0});
    return {w.x, w.y};
}

Vector2 Canvas::ViewportToCanvasPosition(Vector2 v) const {
    // Fit puts both anchors on one point, so for a fitted canvas sizeDelta is the full size. On
    // 1080 x 1920, viewport (1, 0.5) gives (540, 0).
    Vector2 size = rectTransform()->sizeDelta();
    return {(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
}

Vector2 Canvas::WorldToCanvasPosition(Vector3 world, const Camera* camera) const {
    if (!camera) camera = Camera::main();
    if (!camera) {
        Debug::LogError("No camera to see the world point from (and no main camera)");
        return {};
    }
    Vector3 v = camera->WorldToViewportPoint(world);
    return ViewportToCanvasPosition({v.x, v.y});
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Component* comp : UiRegistry::current().canvases())
        if (auto* c = static_cast<Canvas*>(comp); c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // The stable sort keeps canvases of equal order in the order of the registry.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return out;
}

Canvas* Canvas::Of(const GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::UpdateLayouts() {
    for (Canvas* c : RootCanvases()) c->Fit();
    // Only the trees that hold layout components, each from its topmost one.
    std::vector<RectTransform*> rects;
    for (Component* l : UiRegistry::current().layouts())
        if (l->isActiveAndEnabled()) rects.push_back(RectTransform::Require(l->gameObject()));
    for (RectTransform* r : rects) {
        bool below = false;
        // A rectangle with another listed one above it is skipped, since the rebuild from the
        // topmost one covers it.
        for (RectTransform* p = r->parentRect(); p && !below; p = p->parentRect())
            below = std::find(rects.begin(), rects.end(), p) != rects.end();
        if (!below) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    }
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) {
        c->Fit();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
        // Settle every rectangle below (re-parentings done through the Transform).
        std::vector<Transform*> stack{c->transform()};
        // A parent is synced before its children are pushed, so each child settles against a
        // rectangle that is already up to date.
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            if (auto* r = RectTransform::Of(t->gameObject())) r->Sync();
            for (Transform* ch : t->children()) stack.push_back(ch);
        }
    }
}

}  // namespace engine
