/*
 * Walks UTF-8 text one character at a time: CharLength sizes the character at an offset, and the
 * counting methods step by it. It returns at least 1 before the end of the text, which is what
 * makes their loops finish.
 */
#include "framework/utils/Utf8.h"

namespace vq {

std::size_t Utf8::CharLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    auto lead = static_cast<unsigned char>(text[pos]);
    // Continuation bytes and the leads 0xC0, 0xC1 and 0xF5 upward match no range and fall through
    // to 1.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                                                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                                                          : 1;
    // A sequence cut off by the end counts byte by byte: a final E2 82 is two characters.
    if (pos + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
    return length;
}

std::size_t Utf8::CountChars(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) ++count;
    return count;
}

std::size_t Utf8::OffsetOfChar(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) pos += CharLength(text, pos);
    return pos;
}

}  // namespace vq
