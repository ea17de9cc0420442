#pragma once
// Colours to and from eight-digit hexadecimal text (RRGGBBAA).

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace vq {

class ColorUtils {
public:
    /// r, g, b and a as two upper-case hexadecimal digits each: "FF8000FF".
    static std::string ColorToHex(engine::Color32 color);
    /// Parses characters 0-1, 2-3, 4-5 and 6-7 as bytes divided by 255. Each pair may carry
    /// white space around its digits; no leading '#'. Text shorter than eight characters throws
    /// std::out_of_range, a pair that is not hexadecimal std::invalid_argument.
    static engine::Color HexToColor(std::string_view hex);
};

}  // namespace vq
