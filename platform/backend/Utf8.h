#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

/// Decodes one UTF-8 code point at `i` and moves `i` past it; none for an invalid sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i);

/// Whether `text` is whole UTF-8 without a NUL character: text that every store keeps as it is given.
bool IsStorableText(std::string_view text);

}  // namespace platform
