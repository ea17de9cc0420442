#pragma once
// Bounded JSON parsing and date-time members over nlohmann-json.

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/time/DateTime.h"

namespace platform::json {

/// Parses one JSON document of at most `maxBytes` bytes and `maxDepth` levels; throws JsonError.
nlohmann::ordered_json Parse(std::string_view text, size_t maxBytes = 1 << 20, int maxDepth = 32);

/// A date-time as its round-trip text ("Z" for UTC, the local offset for local, nothing for unspecified).
nlohmann::ordered_json FromDateTime(DateTime value);

}  // namespace platform::json
