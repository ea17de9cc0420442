#pragma once
// The profile file through the general object-graph reader and writer (see PlayerGraph.cpp).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/profile/Player.h"
#include "platform/nrbf/ClassObject.h"

namespace vq::graph {

/// The profile as the graph the general writer lays out.
std::shared_ptr<platform::nrbf::ClassObject> ToGraph(const Player& player);
std::vector<uint8_t> Write(const Player& player);
/// Throws ProfileFileError as PlayerFile::Read does.
std::shared_ptr<Player> Read(std::span<const uint8_t> bytes);

}  // namespace vq::graph
