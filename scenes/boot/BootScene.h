#pragma once

#include <functional>
// The boot scene, the first scene of every run.

namespace vq::scenes {

inline constexpr const char* BootSceneName = "Boot";
inline constexpr const char* MenuSceneName = "Menu";

/// Registers the "Boot" scene (and, until the menu is built, an empty "Menu") with the running engine.
void RegisterBootScene();

/// Builds the boot scene's objects (inside a scene builder); `beforeHub` runs after the services are made and
/// before the hub, whose awake starts the start-up.
void BuildBootObjects(const std::function<void()>& beforeHub = {});

}  // namespace vq::scenes
