/*
 * Decodes text one code point at a time and judges whole strings by repeating that until the end
 * or the first invalid sequence.
 */
#include "platform/backend/Utf8.h"

namespace platform {

// Needs `i` below s.size(). On failure `i` stays where it was, so a caller has to stop or step
// forward itself.
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF)
        extra = 1, cp = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        extra = 2, cp = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        extra = 3, cp = b0 & 0x07;
    else
        return std::nullopt;
    if (i + extra >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point allowed for each count of continuation bytes: E0 80 80 decodes to 0,
    // below 0x800, so this overlong form is refused.
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool IsStorableText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto cp = DecodeUtf8(text, i);
        // NUL decodes without error, so it needs its own test.
        if (!cp || *cp == 0) return false;
    }
    return true;
}

}  // namespace platform
