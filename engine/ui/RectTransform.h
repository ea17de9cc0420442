#pragma once
// Rectangle placement of a user-interface object, beside its Transform: anchors (fractions of the parent
// rectangle), pivot, size delta and anchored position. The Transform's local position stays the one truth of
// where the object is: the anchored position is read from it and written to it, so moving the Transform (a
// tween, SetPosition) moves the rectangle. When a rectangle changes size, pivot or anchors, its child
// rectangles keep their anchored positions; a child re-parented without a world move keeps its anchored
// position too.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    /// A new object with a rectangle, under a parent (none: at the root).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    static RectTransform* Create(std::string name, RectTransform* parent);
    /// The object's rectangle, added when it has none.
    static RectTransform* Require(GameObject* go);
    /// The object's rectangle, or none.
    static RectTransform* Of(const GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const { return anchoredPosition() - Vector2(sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y); }
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const {
        return anchoredPosition() + Vector2(sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y));
    }

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    /// Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    /// Makes the rectangle `size` long on the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of the parent, `inset` from it, `size` long across that edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in its own space, relative to the pivot.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    /// Corners in world space: lower left, upper left, upper right, lower right.
    std::vector<Vector3> GetWorldCorners() const;
    std::vector<Vector3> GetLocalCorners() const;

    /// The parent's rectangle, or none.
    RectTransform* parentRect() const;
    std::vector<RectTransform*> childRects() const;

    /// Brings the anchored position in line with a re-parenting done through the Transform.
    void Sync() const;

private:
    Vector2 AnchorReference() const;
    void Write(Vector2 anchored);
    /// Runs a change of this rectangle's geometry, keeping every descendant rectangle's anchored position.
    template <class F>
    void Reshape(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    // Looked-up neighbours (searching components by type is slow), checked against the tree on each use.
    mutable const Transform* parentKey_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
    mutable std::vector<std::pair<const Transform*, Ref<RectTransform>>> childCache_;

    // What Sync last saw, to tell a re-parenting apart from a move.
    mutable bool seen_ = false;
    mutable const Transform* seenParent_ = nullptr;
    mutable Vector3 seenLocal_;
    mutable Vector2 seenAnchored_;
};

}  // namespace engine
