/*
 * Computes world placement on demand by walking the parent chain; only local values are stored.
 * World setters convert into the parent's space and then stamp this transform alone, since
 * descendants notice the change when they check the stamps up their own chain. Parent pointers and
 * child lists mirror each other, so both must change together, as re-parenting does before it
 * refreshes the object's active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform::Transform() = default;

// Multiplies axis by axis and ignores rotations along the chain.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    Touch();
}

// Each level scales, then rotates, then moves. With a parent at x = 10 and scale 2, a child's
// local x of 1 lands at 12.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(p, t->localScale_) + t->localPosition_;
    return p;
}

// Recurses to the root first, then undoes each level in reverse order: 12 becomes (12 - 10) / 2 =
// 1. An axis with scale 0 cannot be undone and gives 0 instead of infinity.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    auto inv = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
    return Vector3::Scale(p, Vector3(inv(localScale_.x), inv(localScale_.y), inv(localScale_.z)));
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

// A transform counts as its own child here, which is how SetParent also refuses itself as parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot make " + gameObject()->name + " a child of its own descendant");
        return;
    }
    // Taken before the links change, because these values depend on the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    ++GameObject::structureStamp_;
    Touch();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        // A world scale of 6 under a parent scale of 3 becomes local 2; a zero parent scale gives
        // 0.
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        Touch();
    }
    // Gaining a parent clears the object's own persistent_ mark; detaching does not set it again.
    if (parent_) gameObject()->persistent_ = false;
    gameObject()->RefreshActiveInHierarchy();
    Engine::Current().RefreshActivation(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::find(c.begin(), c.end(), this));
    // Clamped after the removal, so the index is the final place: in A, B, C, moving A to 2 gives
    // B, C, A. SetAsLastSibling relies on this, passing 3 here and getting 2.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed deeper search moves on to the next sibling of the same name, so "a/b" is found
        // even if the first "a" has no "b".
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, which would upset a loop running over that list
    // directly.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

}  // namespace engine
