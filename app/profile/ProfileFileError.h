#pragma once

#include <stdexcept>
#include <string>

namespace vq {

/// A profile file that cannot be read as a profile (malformed, foreign, or of the wrong shape).
class ProfileFileError : public std::runtime_error {
public:
    explicit ProfileFileError(const std::string& what) : std::runtime_error("profile file: " + what) {}
};

}  // namespace vq
