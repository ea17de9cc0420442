/*
 * Cleans, checks and folds display names. Check and UniquenessKey expect a name that has already
 * been through Trim, since neither removes outer white space. Only ASCII white space is trimmed
 * and only ASCII letters are folded, so the result does not depend on the locale.
 */
#include "platform/backend/DisplayNameRule.h"

#include <cstdint>

#include "platform/backend/Utf8.h"

namespace platform {
namespace {

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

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
    // DecodeUtf8 moves i past each character, so length counts code points, not bytes: three
    // two-byte letters are 6 bytes but pass the minimum of 3.
    for (std::size_t i = 0; i < trimmed.size();) {
        const auto cp = DecodeUtf8(trimmed, i);
        if (!cp || IsControl(*cp)) return "The name may only contain printable characters.";
        ++length;
    }
    // An empty name skips the loop and is refused here with length 0.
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
