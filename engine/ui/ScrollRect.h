#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, the wheel and code. After a drag
// the content glides on (inertia) and an elastic view pulls it back inside its bounds; a clamped view never
// lets it out.
//
// onValueChanged reports the moves the user makes — a drag, the glide and pull-back after it, the wheel —
// at the moment they happen, with the normalized position. Moves made by code (SetNormalizedPosition,
// SnapTo, setting the content's position) report nothing, so code that moves the view and then marks it
// as not scrolled by the user stays right.

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    /// The visible window; the scroll view's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    /// Seconds the elastic pull-back takes, roughly.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// Share of the glide speed left after one second.
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }
    float scrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    /// 0 to 1 on each axis: 0 shows the content's left / bottom end, 1 its right / top end.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetNormalizedPosition(Vector2 p);
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    /// Moves the content on the scrolling axes so that the element's pivot comes to the viewport's pivot.
    void SnapTo(const RectTransform* element);
    /// The viewport's rectangle on screen.
    Rect viewportScreenRect() const;

    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& d) override;
    void OnDrag(PointerEventData& d) override;
    void OnEndDrag(PointerEventData& d) override;
    void OnScroll(PointerEventData& d) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Box ViewBounds() const;
    Box ContentBounds() const;
    /// How far the content must move (by `delta` first) to lie back inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalized(int axis, float value);
    /// Moves the content; `user` moves report through onValueChanged.
    void MoveContent(Vector2 anchored, bool user);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1.0f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previous_;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine
