#pragma once
// The profile file's content: one Player graph in the binary object-graph format, as the base
// library's formatter lays it out (class records named by type name, members in stored order,
// value records inline, the list and dictionary forms of the base library). Reading accepts only
// the profile's own classes; members a file lacks keep their defaults and unknown ones are skipped.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/profile/Player.h"

namespace vq {

class PlayerFile {
public:
    /// The library record's assembly name.
    static constexpr const char* AssemblyName = "Volquarin, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::vector<uint8_t> Write(const Player& player);
    /// Throws ProfileFileError for anything that is not a readable profile; bytes after the graph are ignored.
    static std::shared_ptr<Player> Read(std::span<const uint8_t> bytes);
};

}  // namespace vq
