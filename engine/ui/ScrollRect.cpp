/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel, inertia and direct
 * positioning. Position changes pass through MoveContent, which holds disabled axes still and
 * decides whether listeners hear of it. CalculateOffset is the shared limit: it gives the
 * correction that closes a gap between content and view edge, and the callers apply it fully or
 * softly by movement type. During a drag LateUpdate estimates the velocity from the content's
 * motion, and after release it uses that velocity to coast or spring back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
float Axis(const Vector2& v, int a) { return a == 0 ? v.x : v.y; }
// Returns a reference, so loops over axis 0 (x) and 1 (y) can assign through it.
float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }

// Softens a pull past the edge so that it approaches the view size but never reaches it. A pull of
// 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43, with the sign of the pull.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Require(gameObject());
}

ScrollRect::Box ScrollRect::ViewBounds() const {
    Rect r = viewport()->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
    RectTransform* c = content_.get();
    if (!c) return {};
    // The corners are brought into the viewport's local space, the one ViewBounds uses, so the two
    // boxes can be compared directly.
    Transform* view = viewport()->transform();
    Box b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector3 w : c->GetWorldCorners()) {
        Vector3 l = view->InverseTransformPoint(w);
        b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
        b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Box v = ViewBounds();
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // A content 120 high in a view of 200 has an excess of 80. With a pivot y of 1 the whole
        // excess goes below, so short content rests at the top.
        float excess = Axis(v.size(), a) - Axis(b.size(), a);
        if (excess > 0) {
            Axis(b.min, a) -= excess * Axis(pivot, a);
            Axis(b.max, a) += excess * (1 - Axis(pivot, a));
        }
    }
    return b;
}

// Returns what must be added after moving the content by delta so that no gap shows at a view
// edge. For example, a left edge that would end 30 inside the view gives -30. ContentBounds makes
// the box at least view-sized, so on one axis a gap at one side rules out a gap at the other.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    Box v = ViewBounds();
    Box c = ContentBounds();
    c.min += delta;
    c.max += delta;
    if (horizontal_) {
        if (c.min.x > v.min.x)
            offset.x = v.min.x - c.min.x;
        else if (c.max.x < v.max.x)
            offset.x = v.max.x - c.max.x;
    }
    if (vertical_) {
        if (c.max.y < v.max.y)
            offset.y = v.max.y - c.max.y;
        else if (c.min.y > v.min.y)
            offset.y = v.min.y - c.min.y;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 out;
    if (!content_) return out;
    Box v = ViewBounds(), c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(c.size(), a) - Axis(v.size(), a);
        // With nothing hidden the ratio would divide by zero, so the answer is 1 or 0, depending
        // on whether the content starts before the view.
        if (hidden <= 0.0001f)
            Axis(out, a) = Axis(v.min, a) > Axis(c.min, a) + 0.0001f ? 1.0f : 0.0f;
        else
            Axis(out, a) = (Axis(v.min, a) - Axis(c.min, a)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content_.get();
    if (!c) return;
    Box v = ViewBounds(), b = ContentBounds();
    float hidden = Axis(b.size(), axis) - Axis(v.size(), axis);
    // Inverts normalizedPosition: it finds where the content's lower edge must lie, then shifts
    // the content by the difference. The value is not clamped here.
    float wantedMin = Axis(v.min, axis) - value * hidden;
    Vector2 a = c->anchoredPosition();
    Axis(a, axis) += wantedMin - Axis(b.min, axis);
    MoveContent(a, false);
    // Leftover velocity would carry the content away from the requested place.
    velocity_ = {};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

void ScrollRect::SnapTo(const RectTransform* element) {
    RectTransform* c = content_.get();
    if (!c || !element) return;
    element->Sync();
    // In the viewport's space this is the distance from its pivot to the element's pivot, so
    // subtracting it brings the two together. No edge limit is applied at this point.
    Vector3 at = viewport()->transform()->InverseTransformPoint(element->transform()->position());
    Vector2 a = c->anchoredPosition();
    if (horizontal_) a.x -= at.x;
    if (vertical_) a.y -= at.y;
    MoveContent(a, false);
    velocity_ = {};
}

Rect ScrollRect::viewportScreenRect() const { return RectTransformUtility::ScreenRect(viewport()); }

void ScrollRect::MoveContent(Vector2 anchored, bool user) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal_) anchored.x = now.x;
    if (!vertical_) anchored.y = now.y;
    // Leaving early when nothing changed also spares listeners a call. The positioning methods
    // pass false for user, so they raise no event, while drags, the wheel and LateUpdate do.
    if (anchored.x == now.x && anchored.y == now.y) return;
    c->SetAnchoredPosition(anchored);
    if (user) onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& d) {
    if (!isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), d.position, nullptr, local)) return;
    // OnDrag measures from this pair of start positions.
    pointerStart_ = local;
    contentStart_ = content_->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& d) {
    if (!dragging_ || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), d.position, nullptr, local)) return;
    // Working from the drag's start rather than the last event keeps the content tied to the
    // pointer, even after it has been held back at an edge.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The offset has just put the content at the edge, and this gives part of the overshoot back.
    // Pulled 100 too far in a view of 200, it ends about 43 past the edge.
    if (movement_ == MovementType::Elastic) {
        Box v = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, v.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, v.size().y);
    }
    MoveContent(position, true);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& d) {
    if (!isActiveAndEnabled() || !content_) return;
    Vector2 delta = d.scrollDelta;
    delta.y = -delta.y;  // the wheel turned up shows what is above
    // With one free axis the stronger wheel direction drives it, so a sideways wheel also scrolls
    // a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * sensitivity_;
    // Elastic content may overshoot here, and LateUpdate pulls it back.
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    MoveContent(position, true);
}

void ScrollRect::OnDisable() {
    // If the flag outlived a drag cut short by disabling, LateUpdate would go on treating the
    // content as held.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // The drag velocity below divides by the frame time.
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity_, a);
            if (movement_ == MovementType::Elastic && Axis(offset, a) != 0) {
                float p = Axis(position, a);
                // SmoothDamp updates the velocity through the reference, so the spring continues
                // smoothly in the next frame.
                Axis(position, a) = Mathf::SmoothDamp(p, p + Axis(offset, a), v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // a rate of 0.25 keeps half the speed after half a second.
                v *= std::pow(deceleration_, dt);
                // Decay alone never reaches zero, so speeds under 1 are cut off to let the content
                // come to rest.
                if (std::fabs(v) < 1) v = 0;
                Axis(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        MoveContent(position, true);
    }
    if (dragging_ && inertia_) {
        Vector2 moved = (c->anchoredPosition() - previous_) / dt;
        // Blending evens out jerky pointer motion. A frame of 0.02 seconds moves the velocity a
        // fifth of the way to the latest measurement.
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10);
    }
    // Recorded after this frame's movement and also outside drags, so a new drag's first
    // measurement does not include older motion.
    previous_ = c->anchoredPosition();
}

}  // namespace engine
