/*
 * Turns raw table entries into text fit to show, by walking the UTF-8 sequences of a name or by
 * checking a country code's letters.
 */
#include "menu/common/ShownText.h"

#include "framework/utils/Utf8.h"

namespace vq {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// A well-formed sequence starting at pos of `len` bytes (as Utf8 measured it).
bool WellFormed(std::string_view s, std::size_t pos, std::size_t len) {
    auto b0 = static_cast<unsigned char>(s[pos]);
    // In UTF-8 a byte from 0x80 up cannot stand alone, so a single byte passes when it is ASCII.
    if (len == 1) return b0 < 0x80;
    // Bytes after the first must have the bit form 10xxxxxx.
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80) return false;
    return true;
}

bool IsControlSequence(std::string_view ch) {
    auto b0 = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1) return b0 < 0x20 || b0 == 0x7F;
    // U+0080-U+009F are C2 80 - C2 9F; U+2028 and U+2029 are E2 80 A8/A9.
    if (ch.size() == 2 && b0 == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0) return true;
    return ch == "\xE2\x80\xA8" || ch == "\xE2\x80\xA9";
}

}  // namespace

std::string ShownText::CleanName(std::string_view entry) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < entry.size() && chars < MaxNameChars;) {
        std::size_t len = Utf8::CharLength(entry, pos);
        if (len == 0) break;
        std::string_view ch = entry.substr(pos, len);
        if (WellFormed(entry, pos, len) && !IsControlSequence(ch)) {
            out.append(ch);
            ++chars;
        }
        // A dropped sequence moves the position but not the count: "A", a line feed and "B" use 2
        // of the 25 characters.
        pos += len;
    }
    return out;
}

std::optional<std::string> ShownText::CountryCode(std::string_view entry) {
    std::string code;
    for (char c : entry)
        if (c != '\n' && c != '\r') code.push_back(c);
    // The letters keep their case: "us" with a line feed gives "us", while "USA" gives none.
    if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return std::nullopt;
    return code;
}

}  // namespace vq
