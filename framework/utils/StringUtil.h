#pragma once
// Splitting and shortening text. Lengths count characters (code points), never bytes.

#include <string>
#include <string_view>
#include <vector>

namespace vq {

class StringUtil {
public:
    /// The parts between occurrences of separator, empty parts included. An empty separator
    /// throws std::invalid_argument.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    /// The text when it has at most maxChars characters, else its first maxChars followed by "...".
    /// A negative maxChars throws std::out_of_range.
    static std::string SplitStringByMaxChars(std::string_view text, int maxChars);
    /// The part after the last start, then the part of that before the first end; a marker that
    /// does not occur (or is empty) cuts nothing.
    static std::string SplitStringByStartEnd(std::string_view text, std::string_view start, std::string_view end);
    /// Inserts a space between words written together: "XMLParser" gives "XML Parser".
    static std::string SplitOnCapitals(std::string_view text);
};

}  // namespace vq
