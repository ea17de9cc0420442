#pragma once
// Input of the running engine, sampled at the start of the frame (see InputSystem).

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"

namespace engine {

class Input {
public:
    static InputSystem& system();

    static int touchCount() { return static_cast<int>(system().touches().size()); }
    /// The touch at index i (0 to touchCount - 1), in the order the fingers went down.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return system().touches(); }
    static bool GetMouseButton(int button) { return system().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return system().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return system().GetMouseButtonUp(button); }
    static Vector3 mousePosition() { return system().mousePosition(); }
    static Vector2 mouseScrollDelta() { return system().mouseScrollDelta(); }
    /// Text typed during this frame (UTF-8).
    static const std::string& inputString() { return system().inputString(); }
    static bool GetKey(KeyCode k) { return system().GetKey(k); }
    static bool GetKeyDown(KeyCode k) { return system().GetKeyDown(k); }
    static bool GetKeyUp(KeyCode k) { return system().GetKeyUp(k); }
    /// The accelerometer in g; zero on a desktop.
    static Vector3 acceleration() { return system().acceleration(); }
    static ScriptedInput& script() { return system().script(); }
};

}  // namespace engine
