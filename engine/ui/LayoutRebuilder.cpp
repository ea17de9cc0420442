/*
 * Sizes and places a tree of rectangles, one axis at a time. ForceRebuildLayoutImmediate sets up a
 * memo and runs SetTree for widths, then heights; SetTree fits a rectangle, lets its group place
 * the children and goes down. Groups and fitters get their numbers from GetSizes, which may call
 * back into a group's CalculateLayout. Component lookups last for the whole rebuild, while sizes
 * last for one axis.
 */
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
#include "engine/ui/UiRegistry.h"

namespace engine {
namespace {
/// What a rebuild looks up once per element (searching components by type is slow).
struct Node {
    LayoutGroup* group = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<RectTransform*> children;
    // Tells a child list found to be empty from one not worked out yet.
    bool childrenKnown = false;
};
struct Memo {
    std::map<const RectTransform*, Node> nodes;
    std::map<std::pair<const RectTransform*, int>, LayoutRebuilder::Sizes> sizes;  // per axis pass
};
/// The memo of the rebuild running (none outside a rebuild).
Memo* g_memo = nullptr;

// Disabled components are ignored. The first group, element and fitter win, while graphics are all
// kept because GetSizes takes the largest of them.
Node Look(const RectTransform* r) {
    Node n;
    for (auto& c : r->gameObject()->components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (auto* g = dynamic_cast<LayoutGroup*>(comp); g && !n.group)
            n.group = g;
        else if (auto* e = dynamic_cast<LayoutElement*>(comp); e && !n.element)
            n.element = e;
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(comp); f && !n.fitter)
            n.fitter = f;
        else if (auto* gr = dynamic_cast<Graphic*>(comp))
            n.graphics.push_back(gr);
    }
    return n;
}

Node& NodeOf(const RectTransform* r) {
    // Outside a rebuild every call on a thread returns this same node, so a caller must take what
    // it needs before the next lookup overwrites it.
    static thread_local Node scratch;
    if (!g_memo) return scratch = Look(r);
    auto it = g_memo->nodes.find(r);
    if (it == g_memo->nodes.end()) it = g_memo->nodes.emplace(r, Look(r)).first;
    return it->second;
}

LayoutGroup* GroupOf(const RectTransform* r) { return NodeOf(r).group; }
LayoutElement* ElementOf(const RectTransform* r) { return NodeOf(r).element; }

void Fit(RectTransform* r, int axis) {
    auto* fitter = NodeOf(r).fitter;
    if (!fitter) return;
    auto mode = axis == 0 ? fitter->horizontalFit() : fitter->verticalFit();
    if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
    auto s = LayoutRebuilder::GetSizes(r, axis);
    r->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                 mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
}

// The order matters: the fitter settles this rectangle before the group divides it, and the group
// settles the children before their own subtrees are laid out. An inactive object ends the walk
// for everything below it.
void SetTree(RectTransform* r, int axis) {
    if (!r->gameObject()->activeSelf()) return;
    Fit(r, axis);
    if (LayoutGroup* g = GroupOf(r)) g->SetLayout(axis);
    for (RectTransform* c : r->childRects()) SetTree(c, axis);
}
}  // namespace

LayoutRebuilder::Sizes LayoutRebuilder::GetSizes(RectTransform* r, int axis) {
    auto key = std::make_pair(static_cast<const RectTransform*>(r), axis);
    if (g_memo)
        if (auto it = g_memo->sizes.find(key); it != g_memo->sizes.end()) return it->second;
    Sizes s;
    if (LayoutGroup* g = GroupOf(r)) s = g->CalculateLayout(axis);
    // Iterates over a copy, since outside a rebuild the list sits in the shared scratch node,
    // which another lookup would replace.
    for (auto* graphic : std::vector<Graphic*>(NodeOf(r).graphics)) {
        Vector2 p = graphic->preferredSize();
        s.preferred = std::max(s.preferred, axis == 0 ? p.x : p.y);
    }
    if (LayoutElement* e = ElementOf(r)) {
        float mn = axis == 0 ? e->minWidth() : e->minHeight();
        float pr = axis == 0 ? e->preferredWidth() : e->preferredHeight();
        float fl = axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
        // Zero is a real override; only negative values leave the computed size alone.
        if (mn >= 0) s.min = mn;
        if (pr >= 0) s.preferred = pr;
        if (fl >= 0) s.flexible = fl;
    }
    // A minimum of 50 with a preferred size of 30 gives a preferred size of 50.
    s.preferred = std::max(s.preferred, s.min);
    if (g_memo) g_memo->sizes[key] = s;
    return s;
}

std::vector<RectTransform*> LayoutRebuilder::LayoutChildren(const RectTransform* r) {
    Node* memo = g_memo ? &NodeOf(r) : nullptr;
    if (memo && memo->childrenKnown) return memo->children;
    std::vector<RectTransform*> out;
    for (RectTransform* c : r->childRects()) {
        if (!c->gameObject()->activeSelf()) continue;
        if (LayoutElement* e = ElementOf(c); e && e->ignoreLayout()) continue;
        out.push_back(c);
    }
    if (g_memo) {
        Node& n = NodeOf(r);  // the map may have grown meanwhile
        n.children = out;
        n.childrenKnown = true;
    }
    return out;
}

void LayoutRebuilder::SetChildAlongAxis(RectTransform* child, int axis, float pos, std::optional<float> size) {
    Vector2 aMin = child->anchorMin(), aMax = child->anchorMax();
    float edge = axis == 0 ? 0.0f : 1.0f;  // left, or top
    (axis == 0 ? aMin.x : aMin.y) = edge;
    (axis == 0 ? aMax.x : aMax.y) = edge;
    child->SetAnchors(aMin, aMax);
    // Read after the anchors have met, so a child that used to stretch no longer counts its
    // parent's share.
    float s = size ? *size : (axis == 0 ? child->rect().width : child->rect().height);
    if (size) {
        Vector2 d = child->sizeDelta();
        (axis == 0 ? d.x : d.y) = s;
        child->SetSizeDelta(d);
    }
    Vector2 a = child->anchoredPosition();
    Vector2 pivot = child->pivot();
    // With pos 10, size 40 and a centred pivot, x becomes 30 and y becomes -30; y is negative
    // because it is measured upwards from the parent's top.
    if (axis == 0)
        a.x = pos + s * pivot.x;
    else
        a.y = -pos - s * (1 - pivot.y);
    child->SetAnchoredPosition(a);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    Memo memo;
    // A rebuild started inside another uses its own memo, then hands the outer one back.
    Memo* outer = g_memo;
    g_memo = &memo;
    for (int axis = 0; axis < 2; ++axis) {
        memo.sizes.clear();  // heights may depend on the widths just set
        SetTree(root, axis);
    }
    g_memo = outer;
}

// Layout groups -----------------------------------------------------------------------------------------

void LayoutGroup::OnEnable() { UiRegistry::current().AddLayout(this); }
void ContentSizeFitter::OnEnable() { UiRegistry::current().AddLayout(this); }

RectTransform* LayoutGroup::rect() const { return RectTransform::Require(gameObject()); }

// Relies on TextAnchor running left to right, then top to bottom, three to a row: value 5 gives 1
// across and 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    float available = axis == 0 ? rect()->rect().width : rect()->rect().height;
    // With 200 available, padding of 10 on each side and 100 required, the surplus is 80, so
    // centred children start at 50. A negative surplus shifts the block back, so centred content
    // overflows both ways.
    float surplus = available - (required + pad);
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

}  // namespace engine
