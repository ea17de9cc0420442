#pragma once
// The drops of "GameScene": the drop template with its pictures, effects and pick-up text, and the drop
// spawner with a start point over each of holes 0 to 4, plugged into the match controller.

#include "match/controller/GameController.h"
#include "match/drops/DropSpawner.h"

namespace vq::scenes {

/// Template key of a drop.
inline constexpr const char* DropItemTemplate = "DropItem";

/// Registers the drop template with the running engine.
void RegisterDropTemplate();
/// Adds the spawner to the scene of the controller and hands it to the controller.
DropSpawner* AddDropSpawner(GameController& controller, MatchHub* hub, MatchServices* services);

}  // namespace vq::scenes
