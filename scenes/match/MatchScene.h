#pragma once
// "GameScene" as the game plays it: the lane and the match controller, on the application hub, with the match
// screen, the computer opponent and the end of the match (results, reward popup, rematch prompt).

namespace vq::scenes {

/// Registers the played "GameScene" with the running engine.
void RegisterMatchScene();

}  // namespace vq::scenes
