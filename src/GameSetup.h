#pragma once
// The game's set-up of a fresh engine, shared by the executable and the window's end-to-end test: the
// services' settings from the options, the scenes, and the log line of every scene load; and the check that
// the data folder can hold the game's files.

#include <filesystem>
#include <optional>
#include <string>

#include "src/Options.h"

namespace engine {
class Engine;
}

namespace vq {

void SetUpGame(engine::Engine& eng, const Options& opt);

/// Creates the data folder when it is missing and tries a file in it: nothing when the game can write there,
/// else the message that says so (what, where, and what to do).
std::optional<std::string> DataFolderProblem(const std::filesystem::path& dir);

}  // namespace vq
