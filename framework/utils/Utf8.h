#pragma once
// Characters of UTF-8 text: a character is one code point; a byte that starts no valid
// sequence counts as a character of its own.

#include <cstddef>
#include <string_view>

namespace vq {

class Utf8 {
public:
    /// Bytes taken by the character that starts at pos (1 to 4; 0 at the end of the text).
    static std::size_t CharLength(std::string_view text, std::size_t pos);
    static std::size_t CountChars(std::string_view text);
    /// Byte offset just after the first count characters (the text's size when it has fewer).
    static std::size_t OffsetOfChar(std::string_view text, std::size_t count);
};

}  // namespace vq
