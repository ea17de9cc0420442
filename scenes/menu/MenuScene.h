#pragma once
// The menu scene "Menu", built by code.

namespace vq {
class MenuController;
class MenuView;
}  // namespace vq

namespace vq::scenes {

inline constexpr const char* MenuScene = "Menu";

/// Registers the "Menu" scene with the running engine.
void RegisterMenuScene();

/// The objects of a built menu that tests and tools reach.
struct MenuObjects {
    MenuView* view = nullptr;
    MenuController* controller = nullptr;
};

/// Builds the menu scene's objects (inside a scene builder, or in a test's engine).
MenuObjects BuildMenuObjects();

}  // namespace vq::scenes
