#pragma once
// Throws single balls down the built lane of a running practice match and reports where each run ended: the
// calibration of hole positions and forces against the computer opponent's aim table.

#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "scenes/game/GameScene.h"

namespace vq::scenes {

struct ThrowOutcome {
    /// The hole that caught the ball, or -1.
    int hole = -1;
    /// "hole", "miss" (the miss zone), "cleaner" (rolled back), "stranded" (ended by the watchdog) or "none".
    std::string how = "none";
    /// Seconds from the throw to the end of the run.
    float seconds = 0;
    /// Farthest z the ball reached.
    float farthestZ = 0;
};

/// Throws one ball with `direction` in the practice match of `scene` and runs the engine until its run ends.
ThrowOutcome ProbeThrow(engine::Engine& engine, const GameSceneObjects& scene, engine::Vector3 direction,
                        float maxSeconds = 20);

}  // namespace vq::scenes
