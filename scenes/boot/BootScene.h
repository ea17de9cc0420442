#pragma once
// The boot scene, the first scene of every run.

namespace vq::scenes {

inline constexpr const char* BootSceneName = "Boot";

/// Registers the "Boot" scene builder with the running engine.
void RegisterBootScene();

}  // namespace vq::scenes
