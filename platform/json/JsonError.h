#pragma once

#include <stdexcept>
#include <string>

namespace platform::json {

/// JSON text that is malformed, too large or of the wrong shape for its record.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& what) : std::runtime_error("json: " + what) {}
};

}  // namespace platform::json
