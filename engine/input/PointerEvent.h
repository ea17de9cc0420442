#pragma once
// A raw pointer event from a window, a touch screen or a script, before frame sampling.

#include "engine/math/Vector.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    /// Finger id; the mouse's left button is pointer 0.
    int id = 0;
    Kind kind = Kind::Down;
    Vector2 position;
};

}  // namespace engine
