#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
/// Sizes worked out during one pass of a rebuild (none outside a rebuild).
std::map<std::pair<const RectTransform*, int>, LayoutRebuilder::Sizes>* g_cache = nullptr;

LayoutGroup* GroupOf(const RectTransform* r) {
    for (auto* g : r->gameObject()->GetComponents<LayoutGroup>())
        if (g->enabled()) return g;
    return nullptr;
}

LayoutElement* ElementOf(const RectTransform* r) {
    for (auto* e : r->gameObject()->GetComponents<LayoutElement>())
        if (e->enabled()) return e;
    return nullptr;
}

void Fit(RectTransform* r, int axis) {
    auto* fitter = r->GetComponent<ContentSizeFitter>();
    if (!fitter || !fitter->enabled()) return;
    auto mode = axis == 0 ? fitter->horizontalFit() : fitter->verticalFit();
    if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
    auto s = LayoutRebuilder::GetSizes(r, axis);
    r->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                 mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
}

void SetTree(RectTransform* r, int axis) {
    if (!r->gameObject()->activeSelf()) return;
    Fit(r, axis);
    if (LayoutGroup* g = GroupOf(r)) g->SetLayout(axis);
    for (RectTransform* c : r->childRects()) SetTree(c, axis);
}
}  // namespace

LayoutRebuilder::Sizes LayoutRebuilder::GetSizes(RectTransform* r, int axis) {
    auto key = std::make_pair(static_cast<const RectTransform*>(r), axis);
    if (g_cache)
        if (auto it = g_cache->find(key); it != g_cache->end()) return it->second;
    Sizes s;
    if (LayoutGroup* g = GroupOf(r)) s = g->CalculateLayout(axis);
    for (auto* graphic : r->gameObject()->GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        Vector2 p = graphic->preferredSize();
        s.preferred = std::max(s.preferred, axis == 0 ? p.x : p.y);
    }
    if (LayoutElement* e = ElementOf(r)) {
        float mn = axis == 0 ? e->minWidth() : e->minHeight();
        float pr = axis == 0 ? e->preferredWidth() : e->preferredHeight();
        float fl = axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
        if (mn >= 0) s.min = mn;
        if (pr >= 0) s.preferred = pr;
        if (fl >= 0) s.flexible = fl;
    }
    s.preferred = std::max(s.preferred, s.min);
    if (g_cache) (*g_cache)[key] = s;
    return s;
}

std::vector<RectTransform*> LayoutRebuilder::LayoutChildren(const RectTransform* r) {
    std::vector<RectTransform*> out;
    for (RectTransform* c : r->childRects()) {
        if (!c->gameObject()->activeSelf()) continue;
        if (LayoutElement* e = ElementOf(c); e && e->ignoreLayout()) continue;
        out.push_back(c);
    }
    return out;
}

void LayoutRebuilder::SetChildAlongAxis(RectTransform* child, int axis, float pos, std::optional<float> size) {
    Vector2 aMin = child->anchorMin(), aMax = child->anchorMax();
    float edge = axis == 0 ? 0.0f : 1.0f;  // left, or top
    (axis == 0 ? aMin.x : aMin.y) = edge;
    (axis == 0 ? aMax.x : aMax.y) = edge;
    child->SetAnchors(aMin, aMax);
    float s = size ? *size : (axis == 0 ? child->rect().width : child->rect().height);
    if (size) {
        Vector2 d = child->sizeDelta();
        (axis == 0 ? d.x : d.y) = s;
        child->SetSizeDelta(d);
    }
    Vector2 a = child->anchoredPosition();
    Vector2 pivot = child->pivot();
    if (axis == 0)
        a.x = pos + s * pivot.x;
    else
        a.y = -pos - s * (1 - pivot.y);
    child->SetAnchoredPosition(a);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    for (int axis = 0; axis < 2; ++axis) {
        std::map<std::pair<const RectTransform*, int>, Sizes> cache;
        auto* outer = g_cache;
        g_cache = &cache;
        SetTree(root, axis);
        g_cache = outer;
    }
}

// Layout groups -----------------------------------------------------------------------------------------

RectTransform* LayoutGroup::rect() const { return RectTransform::Require(gameObject()); }

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    float available = axis == 0 ? rect()->rect().width : rect()->rect().height;
    float surplus = available - (required + pad);
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

}  // namespace engine
