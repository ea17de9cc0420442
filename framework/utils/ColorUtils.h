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
    /// Hue, saturation and brightness of a colour, each 0 to 1 (hue 0 for greys).
    static void RGBToHSV(engine::Color c, float& h, float& s, float& v);
    /// The opaque colour of hue, saturation and brightness, each 0 to 1; the hue wraps.
    static engine::Color HSVToRGB(float h, float s, float v);
};

}  // namespace vq
