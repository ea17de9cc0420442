#pragma once
// The engine's input state (one per engine): raw events fed by a window, a touch screen or a script are
// sampled once at the start of every frame into touches, mouse buttons, keys, typed text, wheel and
// accelerometer. Each change of a finger or key is visible for one whole frame: a press and its release that
// arrive in the same frame show as Began in one frame and Ended in the next.
// The mouse's left button is finger 0, and finger 0 is the left mouse button, so code written for either
// sees both.

#include <deque>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

class Engine;

class InputSystem {
public:
    explicit InputSystem(Engine& engine);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Feeding (main thread, between or during frames; applied at the next frame start) -----------------
    void Feed(PointerEvent e);
    /// Button 0 is pointer 0; buttons 1 and 2 are only mouse buttons.
    void FeedMouseButton(int button, bool down, Vector2 position);
    /// Moves the mouse; while the left button is held this moves finger 0.
    void FeedMouseMove(Vector2 position);
    void FeedWheel(Vector2 delta);
    void FeedText(std::string utf8);
    void FeedKey(KeyCode key, bool down);
    void SetAcceleration(Vector3 a);
    ScriptedInput& script() { return script_; }

    // Sampled state of the current frame ---------------------------------------------------------------
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    const std::string& inputString() const { return text_; }
    bool GetKey(KeyCode k) const { return keysHeld_.contains(k); }
    bool GetKeyDown(KeyCode k) const { return keysDown_.contains(k); }
    bool GetKeyUp(KeyCode k) const { return keysUp_.contains(k); }
    Vector3 acceleration() const { return acceleration_; }

    /// Takes the events due now into the state; the engine runs it at every frame start.
    void Sample();

private:
    struct MouseButton {
        int button;
        bool down;
        Vector2 position;
    };
    struct MouseMove {
        Vector2 position;
    };
    using Raw = std::variant<PointerEvent, MouseButton, MouseMove, ScriptedInput::KeyPress, ScriptedInput::Text,
                             ScriptedInput::Wheel, ScriptedInput::Tilt>;

    Touch* FindTouch(int id);
    /// Applies one raw event; false when it must wait for the next frame.
    bool Apply(const Raw& raw);

    std::deque<Raw> queue_;
    ScriptedInput script_;
    std::vector<Touch> touches_;
    bool buttons_[3] = {false, false, false};
    bool buttonsDown_[3] = {false, false, false};
    bool buttonsUp_[3] = {false, false, false};
    Vector2 mousePosition_;
    Vector2 scroll_;
    std::string text_;
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    Vector3 acceleration_;
};

}  // namespace engine
