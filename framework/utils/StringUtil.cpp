#include "framework/utils/StringUtil.h"

#include <stdexcept>

#include "framework/utils/Utf8.h"

namespace vq {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }

}  // namespace

std::vector<std::string> StringUtil::Split(std::string_view text, std::string_view separator) {
    if (separator.empty()) throw std::invalid_argument("Split needs a separator that is not empty");
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

std::string StringUtil::SplitStringByMaxChars(std::string_view text, int maxChars) {
    if (maxChars < 0) throw std::out_of_range("maxChars must not be negative");
    if (Utf8::CountChars(text) <= static_cast<std::size_t>(maxChars)) return std::string(text);
    return std::string(text.substr(0, Utf8::OffsetOfChar(text, static_cast<std::size_t>(maxChars)))) + "...";
}

std::string StringUtil::SplitStringByStartEnd(std::string_view text, std::string_view start, std::string_view end) {
    if (!start.empty()) {
        std::size_t at = text.rfind(start);
        if (at != std::string_view::npos) text = text.substr(at + start.size());
    }
    if (!end.empty()) {
        std::size_t at = text.find(end);
        if (at != std::string_view::npos) text = text.substr(0, at);
    }
    return std::string(text);
}

std::string StringUtil::SplitOnCapitals(std::string_view text) {
    // A space goes at every inner position where one of these holds: an upper-case letter
    // before and an upper-case letter followed by a lower-case one after; anything but an
    // upper-case letter before and an upper-case letter after; a letter before and anything
    // but a letter after. Non-ASCII bytes fall in the "anything but" classes, so no space
    // ever lands inside a multi-byte character.
    std::string result;
    result.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) {
            char before = text[i - 1], after = text[i];
            bool nextLower = i + 1 < text.size() && IsLower(text[i + 1]);
            if ((IsUpper(before) && IsUpper(after) && nextLower) || (!IsUpper(before) && IsUpper(after)) ||
                (IsLetter(before) && !IsLetter(after)))
                result += ' ';
        }
        result += text[i];
    }
    return result;
}

}  // namespace vq
