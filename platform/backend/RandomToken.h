#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// Unguessable identifiers from the system's random source.
class RandomToken {
public:
    /// `bytes` random bytes as upper-case hexadecimal text.
    static std::string Hex(std::size_t bytes);
};

}  // namespace platform
