#pragma once
// Calls into menu screens that other modules fill in (store, profile tab, leagues, daily hub, tournament,
// friend screen, side menu): the menu holds each as a scene object and calls its operations by method name on
// the components of that object. An object whose components bind no such method ignores the call, so a
// screen that still stands as a bare panel can be opened and closed without failing.

#include <any>
#include <string_view>

namespace engine {
class GameObject;
}

namespace vq {

class ScreenCalls {
public:
    /// Calls `method` on the first component of `screen` that binds it; false when none does.
    static bool Call(engine::GameObject* screen, std::string_view method);
    static bool Call(engine::GameObject* screen, std::string_view method, const std::any& argument);
    /// A component of `screen` binds `method`.
    static bool Binds(engine::GameObject* screen, std::string_view method);
    /// Shows or hides the screen object (none does nothing).
    static void SetActive(engine::GameObject* screen, bool active);
};

}  // namespace vq
