#include "platform/backend/DisplayNameRule.h"

#include <cstdint>

namespace platform {
namespace {

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

/// Decodes one UTF-8 code point at `i`; none for an invalid sequence.
std::optional<char32_t> Decode(std::string_view s, std::size_t& i) {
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
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }

}  // namespace

std::string DisplayNameRule::Trim(std::string_view name) {
    std::size_t begin = 0, end = name.size();
    while (begin < end && IsSpace(static_cast<unsigned char>(name[begin]))) ++begin;
    while (end > begin && IsSpace(static_cast<unsigned char>(name[end - 1]))) --end;
    return std::string(name.substr(begin, end - begin));
}

std::optional<std::string> DisplayNameRule::Check(std::string_view trimmed) {
    int length = 0;
    for (std::size_t i = 0; i < trimmed.size();) {
        const auto cp = Decode(trimmed, i);
        if (!cp || IsControl(*cp)) return "The name may only contain printable characters.";
        ++length;
    }
    if (length < MinLength || length > MaxLength)
        return "The name must be " + std::to_string(MinLength) + " to " + std::to_string(MaxLength) +
               " characters long.";
    return std::nullopt;
}

std::string DisplayNameRule::UniquenessKey(std::string_view trimmed) {
    std::string key(trimmed);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

}  // namespace platform
