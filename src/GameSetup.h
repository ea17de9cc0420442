#pragma once
// The game's set-up of a fresh engine, shared by the executable and the window's end-to-end test: the
// services' settings from the options, the scenes, and the log line of every scene load.

#include "src/Options.h"

namespace engine {
class Engine;
}

namespace vq {

void SetUpGame(engine::Engine& eng, const Options& opt);

}  // namespace vq
