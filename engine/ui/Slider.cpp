/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and the handle. Value
 * changes from code, range changes and the pointer all end in Set, which clamps, stores, redraws
 * and then notifies. Pointer input takes the reverse path of the drawing: screen point to local
 * point, to fraction, to value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
    float c = Mathf::Clamp(v, min_, max_);
    return wholeNumbers_ ? Mathf::Round(c) : c;  // halves to the even neighbour
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    // Compared after clamping, so pushing further against a limit raises no event, and a listener
    // that sets the same value again does not recurse.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    min_ = v;
    // Pulls the other limit along so that min_ <= max_ holds before Clamp uses them: a minimum of
    // 5 on 0..1 gives 5..5.
    if (max_ < min_) max_ = min_;
    Set(value_, true);
    // Needed even when Set returns early: with the value 5, going from 0..10 to 5..10 keeps the
    // value but moves the fraction from 0.5 to 0.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }
void Slider::SetNormalizedValue(float f) { SetValue(min_ + (max_ - min_) * Mathf::Clamp01(f)); }

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float f = normalizedValue();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    if (RectTransform* fill = fill_.get()) {
        Vector2 aMin(0, 0), aMax(1, 1);
        float& lo = vertical ? aMin.y : aMin.x;
        float& hi = vertical ? aMax.y : aMax.x;
        // The fill grows from the end where the value is lowest: at f = 0.25 it spans 0 to 0.25,
        // or 0.75 to 1 when reversed.
        if (reversed)
            lo = 1 - f;
        else
            hi = f;
        fill->SetAnchors(aMin, aMax);
    }
    if (RectTransform* handle = handle_.get()) {
        Vector2 aMin(0, 0), aMax(1, 1);
        float pos = reversed ? 1 - f : f;
        if (vertical)
            aMin.y = aMax.y = pos;
        else
            aMin.x = aMax.x = pos;
        handle->SetAnchors(aMin, aMax);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    // Measures along the fill's parent, the rectangle the fill's anchors refer to, so the fill's
    // edge lands under the pointer.
    RectTransform* area = fill_ && fill_->parentRect() ? fill_->parentRect() : RectTransform::Require(gameObject());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, nullptr, local)) return;
    Rect r = area->rect();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    // An area without extent gives 0 instead of dividing by zero.
    float f = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    SetNormalizedValue(reversed ? 1 - Mathf::Clamp01(f) : f);
}

void Slider::OnPointerDown(PointerEventData& d) {
    Selectable::OnPointerDown(d);
    if (IsInteractable()) SetFromPointer(d.position);
}

void Slider::OnDrag(PointerEventData& d) {
    if (IsInteractable()) SetFromPointer(d.position);
}

}  // namespace engine
