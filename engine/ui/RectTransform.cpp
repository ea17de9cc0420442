/*
 * Derives a rectangle from its parent's size, its anchors, pivot and size delta, and keeps its
 * position in the Transform's local position. The anchored position is that local position
 * measured from a reference point between the anchors. Sync recomputes it from the Transform, and
 * Write goes the other way; both record what they last saw. Changes of shape go through Reshape,
 * which moves this rectangle and its descendants so that their anchored positions survive.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Exact comparison is intended: any difference at all means something moved the Transform.
bool SameLocal(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    return Create(std::move(name), parent ? parent->transform() : nullptr);
}

RectTransform* RectTransform::Of(const GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }

RectTransform* RectTransform::Require(GameObject* go) {
    if (auto* r = Of(go)) return r;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    if (!p) return nullptr;
    // The cached parent counts only while its component lives and still belongs to that Transform.
    // A parent without a rectangle is looked up each time.
    if (p == parentKey_)
        if (RectTransform* r = parentRect_.get(); r && r->transform() == p) return r;
    parentKey_ = p;
    parentRect_ = Of(p->gameObject());
    return parentRect_.get();
}

std::vector<RectTransform*> RectTransform::childRects() const {
    const auto& kids = transform()->children();
    std::vector<RectTransform*> out;
    out.reserve(kids.size());
    std::vector<std::pair<const Transform*, Ref<RectTransform>>> cache;
    cache.reserve(kids.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Transform* c = kids[i];
        RectTransform* r = nullptr;
        // The cache goes by position among the siblings, so inserted or reordered children miss it
        // and are looked up again.
        if (i < childCache_.size() && childCache_[i].first == c) {
            r = childCache_[i].second.get();
            if (r && r->transform() != c) r = nullptr;
        }
        if (!r) r = Of(c->gameObject());  // a child without a rectangle is looked up every time
        cache.emplace_back(c, r);
        if (r) out.push_back(r);
    }
    childCache_ = std::move(cache);
    return out;
}

// The result is relative to the pivot. Under a parent 200 wide, anchors 0 to 1 with a size delta
// of -20 give a width of 180, and a centred pivot puts x at -90. Sizes are worked out up the
// parent chain on each call.
Rect RectTransform::rect() const {
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vector2 size(parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot's fraction of the way between the anchors, in the parent's pivot-based coordinates.
// Anchors 0.25 to 0.75 with pivot 0.5 give the parent's middle. Without a parent rectangle it is
// the origin.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + fx * pr.width, pr.y + fy * pr.height};
}

void RectTransform::Sync() const {
    Transform* t = transform();
    const Transform* parent = t->parent();
    Vector3 local = t->localPosition();
    // Only a new parent with an untouched local position counts as this case; if the position
    // changed too, the Transform is believed and the anchored position is recomputed below.
    if (seen_ && parent != seenParent_ && SameLocal(local, seenLocal_)) {
        // Re-parented without keeping the world placement: the anchored position stays, as it does when a
        // template is placed under a parent.
        const_cast<RectTransform*>(this)->Write(seenAnchored_);
        return;
    }
    seen_ = true;
    seenParent_ = parent;
    seenLocal_ = local;
    Vector2 ref = AnchorReference();
    seenAnchored_ = {local.x - ref.x, local.y - ref.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return seenAnchored_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

// Keeps the local z and records the new state, so the next Sync doesn't take this write for a
// change of parent.
void RectTransform::Write(Vector2 anchored) {
    Transform* t = transform();
    Vector2 ref = AnchorReference();
    Vector3 local = t->localPosition();
    local.x = ref.x + anchored.x;
    local.y = ref.y + anchored.y;
    t->SetLocalPosition(local);
    seen_ = true;
    seenParent_ = t->parent();
    seenLocal_ = local;
    seenAnchored_ = anchored;
}

// Applies a change of anchors, pivot or size while keeping anchored positions. Those depend on the
// parent's rectangle, so they must all be read before the change and written back after it;
// otherwise descendants would keep local positions computed for the old shape.
template <class F>
void RectTransform::Reshape(F&& change) {
    Sync();
    Vector2 own = seenAnchored_;
    // Every descendant rectangle, parents before children, with its anchored position before the change.
    std::vector<std::pair<RectTransform*, Vector2>> below;
    std::vector<const RectTransform*> stack{this};
    while (!stack.empty()) {
        const RectTransform* r = stack.back();
        stack.pop_back();
        auto kids = r->childRects();
        // Pushed in reverse so that siblings come off the stack in their own order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        if (r != this) below.emplace_back(const_cast<RectTransform*>(r), r->anchoredPosition());
    }
    change();
    Write(own);
    for (auto& [r, anchored] : below) r->Write(anchored);
}

namespace {
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // An unchanged value skips the walk over all descendants.
    if (Same(min, anchorMin_) && Same(max, anchorMax_)) return;
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (Same(v, pivot_)) return;
    Reshape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (Same(v, sizeDelta_)) return;
    Reshape([&] { sizeDelta_ = v; });
}

void RectTransform::SetAnchoredPosition(Vector2 v) { Write(v); }

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Write({v.x, v.y});
    Vector3 local = transform()->localPosition();
    local.z = v.z;
    transform()->SetLocalPosition(local);
    // Without this the changed z would make a later change of parent look like a move, and the
    // anchored position would not be kept.
    seenLocal_ = local;
}

// Moves the lower left corner while the upper right stays put. Moving the left edge 20 to the
// right with a centred pivot shrinks the size by 20 and shifts the anchored position by 10.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 anchored = anchoredPosition();
    Vector2 size = sizeDelta_ - offset;
    Reshape([&] { sizeDelta_ = size; });
    Write(anchored + Vector2(offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 anchored = anchoredPosition();
    Vector2 size = sizeDelta_ + offset;
    Reshape([&] { sizeDelta_ = size; });
    Write(anchored + Vector2(offset.x * pivot_.x, offset.y * pivot_.y));
}

// Solves the size formula of rect() for the size delta: a width of 150 in a parent 200 wide with
// anchors 0 to 1 needs a delta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vector2 d = sizeDelta_;
    if (i == 0)
        d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Right || edge == Edge::Top;
    float anchor = far ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin_, aMax = anchorMax_, d = sizeDelta_;
    Vector2 anchored = anchoredPosition();
    if (horizontal) {
        aMin.x = aMax.x = anchor;
        d.x = size;
        // For the right edge, inset 10, size 40 and a centred pivot give -30; for the left edge
        // they give 30.
        anchored.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        aMin.y = aMax.y = anchor;
        d.y = size;
        anchored.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    Reshape([&] {
        anchorMin_ = aMin;
        anchorMax_ = aMax;
        sizeDelta_ = d;
    });
    // Reshape put the old anchored position back, so the new one has to be written afterwards.
    Write(anchored);
}

// The order is lower left, upper left, upper right, lower right, relative to the pivot.
std::vector<Vector3> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
}

std::vector<Vector3> RectTransform::GetWorldCorners() const {
    // Settles a pending change of parent first, since that may move the Transform used for the
    // conversion.
    Sync();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

}  // namespace engine
