/*
 * Turns the text of an enumeration value into its number, working on member records and the limits
 * of the underlying type so that one function serves every enumeration. The first character after
 * trimming decides the path: a digit or sign means a number, anything else a list of names. A
 * failure on either path gives an empty result, which the caller maps to a default value.
 */
#include "framework/utils/EnumUtils.h"

#include <cctype>
#include <charconv>

namespace vq {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<std::int64_t> EnumUtils::ParseEnumText(const std::vector<EnumMemberInfo>& members, std::string_view text,
                                                     bool isSigned, std::int64_t min, std::uint64_t max) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;

    char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        // std::from_chars accepts no leading plus sign, so it is removed here.
        std::string_view digits = text.front() == '+' ? text.substr(1) : text;
        if (digits.empty()) return std::nullopt;
        if (isSigned) {
            std::int64_t value = 0;
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // The whole text must be used up: "12x" and "1,2" stop early and are refused.
            if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
            // A negative value is checked against min alone, since its cast to unsigned would look
            // huge beside max.
            if (value < min || (value > 0 && static_cast<std::uint64_t>(value) > max)) return std::nullopt;
            return value;
        }
        std::uint64_t value = 0;
        if (digits.front() == '-') return std::nullopt;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || value > max) return std::nullopt;
        // Values above the signed maximum keep their bits here and regain their size when the
        // caller casts to the unsigned type.
        return static_cast<std::int64_t>(value);
    }

    // Comma-separated names: their values combined.
    std::uint64_t combined = 0;
    std::size_t from = 0;
    while (true) {
        std::size_t comma = text.find(',', from);
        // Spaces around each name are dropped, so "A, B" works like "A,B".
        std::string_view part = Trim(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        const EnumMemberInfo* found = nullptr;
        for (const EnumMemberInfo& m : members)
            if (SameIgnoringCase(m.Name, part)) {
                found = &m;
                break;
            }
        // One unknown name rejects the whole list; nothing is returned for the names already
        // found.
        if (!found) return std::nullopt;
        combined |= found->UnsignedBits;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    if (!isSigned) return static_cast<std::int64_t>(combined);
    // Sign-extend from the underlying width (max is 2^(bits-1) - 1 for a signed type).
    std::uint64_t signBit = max + 1;
    // For an 8-bit type max is 127 and signBit 128: the bits 0xFE contain it, so all higher bits
    // are set and the result is -2. For 64 bits signBit * 2 wraps to 0, the mask is empty and
    // nothing changes.
    if (combined & signBit) combined |= ~(signBit * 2 - 1);
    return static_cast<std::int64_t>(combined);
}

}  // namespace vq
