/*
 * Rewrites the anchors, offsets, pivot, size and position of interface rectangles in place. The
 * methods share no state, but the order inside them matters: values are read before the setters
 * that could alter them, and a null pointer throws before anything is written.
 */
#include "framework/utils/UiRectUtil.h"

#include "engine/math/Mathf.h"
#include "framework/query/NullReferenceError.h"

namespace vq {

using engine::Mathf;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

template <class T>
T* Require(T* p) {
    if (!p) throw NullReferenceError();
    return p;
}

// Throws for a null rectangle and also for one without a parent rectangle, so callers can use both
// pointers unchecked.
RectTransform* ParentOf(RectTransform* rectangle) { return Require(Require(rectangle)->parentRect()); }

bool IsWhole(float v) { return Mathf::Round(v) == v; }

}  // namespace

void UiRectUtil::AnchorAroundObject(RectTransform* rectangle) {
    RectTransform* parent = ParentOf(rectangle);
    float w = parent->width(), h = parent->height();
    Vector2 offsetMin = rectangle->offsetMin(), offsetMax = rectangle->offsetMax();
    Vector2 anchorMin = rectangle->anchorMin(), anchorMax = rectangle->anchorMax();
    // An offset divided by the parent's size becomes an anchor fraction: with a parent 200 wide,
    // anchor 0.5 and offset -50 give 0.5 - 0.25 = 0.25.
    rectangle->SetAnchorMin({anchorMin.x + offsetMin.x / w, anchorMin.y + offsetMin.y / h});
    rectangle->SetAnchorMax({anchorMax.x + offsetMax.x / w, anchorMax.y + offsetMax.y / h});
    rectangle->SetOffsetMin({0, 0});
    rectangle->SetOffsetMax({0, 0});
    rectangle->SetPivot({0.5f, 0.5f});
}

void UiRectUtil::SetCenterAnchors(RectTransform* rectangle) {
    Require(rectangle);
    // Size and world position are taken first because the new anchors and pivot can change both.
    float w = rectangle->width(), h = rectangle->height();
    Vector3 world = rectangle->transform()->position();
    rectangle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rectangle->SetPivot({0.5f, 0.5f});
    rectangle->SetSizeDelta({w, h});
    rectangle->transform()->SetPosition(world);
}

void UiRectUtil::FitToParentSize(RectTransform* rectangle) {
    RectTransform* parent = ParentOf(rectangle);
    rectangle->SetSizeDelta({parent->width(), parent->height()});
    rectangle->transform()->SetLocalPosition({0, 0, 0});
}

void UiRectUtil::RoundPlacementValues(RectTransform* rectangle) {
    Require(rectangle);
    Transform* t = rectangle->transform();
    if (rectangle->sizeDelta().magnitude() != 0.0f) {
        rectangle->SetAnchoredPosition3D(Round(rectangle->anchoredPosition3D()));
        // Read back after the rounding: an axis that is still not whole gets its world coordinate
        // rounded instead. Both checks use this one copy, so the x step does not affect the y
        // test.
        Vector2 anchored = rectangle->anchoredPosition();
        if (!IsWhole(anchored.x)) {
            Vector3 p = t->position();
            t->SetPosition({Mathf::Round(p.x), p.y, p.z});
        }
        if (!IsWhole(anchored.y)) {
            Vector3 p = t->position();
            t->SetPosition({p.x, Mathf::Round(p.y), p.z});
        }
        rectangle->SetSizeDelta(Round(rectangle->sizeDelta()));
    } else {
        rectangle->SetOffsetMin(Round(rectangle->offsetMin()));
        rectangle->SetOffsetMax(Round(rectangle->offsetMax()));
    }
    // Rounding works per component, so a scale of 0.4 becomes 0 and 1.4 becomes 1.
    t->SetLocalScale(Round(t->localScale()));
    t->SetLocalEulerAngles(Round(t->localEulerAngles()));
}

Vector2 UiRectUtil::Round(Vector2 value) { return {Mathf::Round(value.x), Mathf::Round(value.y)}; }

Vector3 UiRectUtil::Round(Vector3 value) { return {Mathf::Round(value.x), Mathf::Round(value.y), Mathf::Round(value.z)}; }

void UiRectUtil::LocalMirrorByX(Transform* object) {
    Vector3 p = Require(object)->localPosition();
    object->SetLocalPosition({-p.x, p.y, p.z});
}

void UiRectUtil::LocalMirrorByY(Transform* object) {
    Vector3 p = Require(object)->localPosition();
    object->SetLocalPosition({p.x, -p.y, p.z});
}

void UiRectUtil::LocalMirroByXY(Transform* object) {
    // The second call reads the position the first has written: (3, -2) becomes (-3, -2), then
    // (-3, 2).
    LocalMirrorByX(object);
    LocalMirrorByY(object);
}

}  // namespace vq
