#pragma once
// The rich-text subset of labels: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> and <size=N>,
// each closed by its end tag. A tag that is not closed, or not opened, is plain text, as is anything else
// between angle brackets.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class RichText {
public:
    struct Style {
        Color color = Color::white();
        bool bold = false;
        bool italic = false;
        int size = 14;
        bool operator==(const Style&) const = default;
    };
    struct Run {
        std::string text;
        Style style;
    };

    /// Splits marked-up text into runs of one style each (adjacent runs differ in style).
    static std::vector<Run> Parse(std::string_view text, const Style& base);
    /// The text without its tags.
    static std::string Strip(std::string_view text);
    /// A colour value of a tag: "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
