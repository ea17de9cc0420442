#pragma once
// What a pointer handler learns about the pointer: where it is, where it went down, and which objects took
// its press and its drag.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels, origin at the bottom left.
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    /// The graphic's object under the pointer (the topmost hit), or none.
    Ref<GameObject> pointerCurrentRaycast;
    /// The object that took the press (its down or click handler).
    Ref<GameObject> pointerPress;
    /// The object under the pointer when it went down.
    Ref<GameObject> rawPointerPress;
    /// The object that takes the drag, if any.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    /// A release over the pressed object counts as a click.
    bool eligibleForClick = false;
};

}  // namespace engine
