#pragma once

#include <optional>
#include <string>

namespace vq {

/// Text of a record: absent (null) or a string.
using Text = std::optional<std::string>;

}  // namespace vq
