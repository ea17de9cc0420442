#pragma once
// Turns the window's events into the engine's input: the mouse (its left button is finger 0), touches
// (the first finger down is finger 0, later ones the next free numbers), the wheel, typed text and the keys
// text entry reads. Positions arrive in the drawing area's units (SDL maps them there) and leave in screen
// pixels with the origin at the bottom left. It also says what an event means for the application.

#include <cstdint>
#include <map>

#include "engine/math/Vector.h"

union SDL_Event;

namespace engine {

class InputSystem;

class WindowInput {
public:
    enum class Outcome { None, Quit, Hidden, Shown };

    /// The drawing area's size in screen units.
    explicit WindowInput(Vector2 screen) : screen_(screen) {}
    void SetScreen(Vector2 screen) { screen_ = screen; }

    /// Feeds one event to the input system.
    Outcome Handle(const SDL_Event& e, InputSystem& input);
    /// Fingers down now.
    std::size_t fingersDown() const { return fingers_.size(); }

private:
    Vector2 FromArea(float x, float y) const { return {x, screen_.y - y}; }
    int FingerFor(std::int64_t touchFinger, bool create);

    Vector2 screen_;
    std::map<std::int64_t, int> fingers_;
    bool hidden_ = false;
};

}  // namespace engine
