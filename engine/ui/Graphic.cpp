/*
 * Answers where a graphic is visible, whether a point hits it, and in which order all graphics are
 * drawn. Raycast builds on the same ClipRect that bounds drawing, so a masked-off part cannot be
 * hit. InDrawOrder walks the tree under each root canvas and then sorts by canvas order; hit
 * testing reads that list from its end.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    // The rectangle is looked up once and kept; an empty reference leads to a new lookup.
    if (RectTransform* r = rect_.get()) return r;
    rect_ = RectTransform::Require(gameObject());
    return rect_.get();
}

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

float Graphic::EffectiveAlpha() const { return color_.a * tint_.a * CanvasGroup::AlphaOf(gameObject()); }

namespace {
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give size zero rather than a negative one: spans 0 to 10 and 20
    // to 30 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

bool Graphic::ClipRect(Rect& clip) const {
    bool any = false;
    // The walk starts at the parent, so a mask on the graphic's own object does not clip it.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        auto* mask = t->GetComponent<RectMask2D>();
        auto* rt = RectTransform::Of(t->gameObject());
        if (!mask || !mask->enabled() || !rt) continue;
        Rect r = RectTransformUtility::ScreenRect(rt);
        // The first mask found replaces whatever the caller passed in, and later ones narrow it.
        // Without a mask, clip stays untouched, so check the result before reading it.
        clip = any ? Intersect(clip, r) : r;
        any = true;
    }
    return any;
}

bool Graphic::Raycast(Vector2 screen) const {
    const RectTransform* rt = rectTransform();
    // A graphic shrunk to nothing (its own scale or a parent's at zero) covers no point: the inverse of a zero
    // scale would otherwise bring every point of the screen to its middle.
    const Rect onScreen = RectTransformUtility::ScreenRect(rt);
    if (onScreen.width <= 0 || onScreen.height <= 0) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screen)) return false;
    Rect clip;
    if (ClipRect(clip) &&
        !(screen.x >= clip.xMin() && screen.x <= clip.xMax() && screen.y >= clip.yMin() && screen.y <= clip.yMax()))
        return false;
    return true;
}

std::vector<Graphic*> Graphic::InDrawOrder() {
    struct Item {
        int sort;
        std::size_t seq;
        Graphic* g;
    };
    std::vector<Item> items;
    for (Canvas* root : Canvas::RootCanvases()) {
        std::vector<Transform*> stack{root->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* go = t->gameObject();
            // An inactive object drops out with everything below it, since its children are never
            // pushed. The same goes for a disabled canvas, while a disabled graphic leaves out
            // only itself.
            if (!go->activeSelf()) continue;
            if (auto* c = go->GetComponent<Canvas>(); c && !c->enabled()) continue;
            for (auto* g : go->GetComponents<Graphic>()) {
                if (!g->enabled()) continue;
                Canvas* owner = Canvas::Of(go);
                items.push_back({owner ? owner->effectiveSortingOrder() : 0, items.size(), g});
            }
            auto& ch = t->children();
            // Children are pushed last to first so that the stack hands them back in sibling
            // order, each with its whole subtree before the next sibling.
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
        }
    }
    // The sort must be stable: graphics with equal sorting order keep their tree order. Orders 0,
    // 1, 0 for A, B, C become A, C, B.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.sort < b.sort; });
    std::vector<Graphic*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.g);
    return out;
}

}  // namespace engine
