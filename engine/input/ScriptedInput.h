#pragma once
// A timeline of input for tests and the match simulator: presses, moves, releases, taps, swipes, typed text,
// keys, wheel turns and accelerometer readings at given times. Times are unscaled seconds since the engine
// started (Time::unscaledTime()); each frame the input sampler takes everything that is due.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"
#include "engine/math/Vector.h"

namespace engine {

class ScriptedInput {
public:
    struct KeyPress {
        KeyCode key;
        bool down;
    };
    struct Text {
        std::string utf8;
    };
    struct Wheel {
        Vector2 delta;
    };
    struct Tilt {
        Vector3 acceleration;
    };
    using Action = std::variant<PointerEvent, KeyPress, Text, Wheel, Tilt>;
    struct Entry {
        double at;
        Action action;
        unsigned long order;
    };

    void Press(double at, Vector2 position, int finger = 0);
    void Move(double at, Vector2 position, int finger = 0);
    void Release(double at, Vector2 position, int finger = 0);
    /// A press at `at` and a release `hold` seconds later at the same place.
    void Tap(double at, Vector2 position, float hold = 0.05f, int finger = 0);
    /// A press at `from`, `steps` evenly timed moves along the line, and a release at `to` after `duration`.
    void Swipe(double at, Vector2 from, Vector2 to, float duration, int steps = 10, int finger = 0);
    void Type(double at, std::string utf8);
    /// A key press and its release one frame later.
    void Key(double at, KeyCode key);
    void Scroll(double at, Vector2 delta);
    void Accelerate(double at, Vector3 acceleration);

    /// Removes and returns the entries due at `now`, in time order (insertion order among equal times).
    std::vector<Entry> TakeDue(double now);
    std::size_t pending() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    void Add(double at, Action a);
    std::vector<Entry> entries_;
    unsigned long order_ = 0;
};

}  // namespace engine
