/*
 * Converts colours to and from hexadecimal text, and to and from hue, saturation and brightness.
 * Text is parsed one pair of digits at a time, and a bad pair's error passes to the caller. Both
 * hue conversions divide the colour circle into six sectors, with the hue scaled so that a full
 * turn is 1.
 */
#include "framework/utils/ColorUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "framework/utils/HexDigit.h"
#include "framework/utils/Utf8.h"

namespace vq {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// One hexadecimal byte from a short text that may have white space before and after the digits.
int ParseHexByte(std::string_view pair) {
    std::size_t begin = 0, end = pair.size();
    while (begin < end && IsWhite(pair[begin])) ++begin;
    while (end > begin && IsWhite(pair[end - 1])) --end;
    // A pair of white space alone is refused, while " 7" is read as 7.
    if (begin == end) throw std::invalid_argument("Input string was not in a correct format.");
    int value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        int d = HexDigit(pair[i]);
        if (d < 0) throw std::invalid_argument("Input string was not in a correct format.");
        value = value * 16 + d;
    }
    return value;
}

}  // namespace

std::string ColorUtils::ColorToHex(engine::Color32 color) {
    // Eight digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return text;
}

engine::Color ColorUtils::HexToColor(std::string_view hex) {
    // Eight characters take at least eight bytes, so each substr below starts inside the text.
    // Anything after the eighth byte is ignored.
    if (Utf8::CountChars(hex) < 8) throw std::out_of_range("hexadecimal colour needs eight characters");
    float channel[4];
    for (int i = 0; i < 4; ++i) channel[i] = static_cast<float>(ParseHexByte(hex.substr(i * 2, 2))) / 255.0f;
    return {channel[0], channel[1], channel[2], channel[3]};
}

void ColorUtils::RGBToHSV(engine::Color c, float& h, float& s, float& v) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const float d = hi - lo;
    v = hi;
    s = hi > 0 ? d / hi : 0;
    // A grey has no strongest channel, and the sector formula would divide by zero.
    if (d <= 0) {
        h = 0;
        return;
    }
    float sector = hi == c.r ? (c.g - c.b) / d : hi == c.g ? 2 + (c.b - c.r) / d : 4 + (c.r - c.g) / d;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.5, which becomes 5.5
    // and a hue of about 0.917.
    if (sector < 0) sector += 6;
    h = sector / 6;
}

engine::Color ColorUtils::HSVToRGB(float h, float s, float v) {
    // Hues 1.25 and -0.75 both wrap to 0.25, which gives 1.5: sector 1, fraction 0.5.
    h = (h - std::floor(h)) * 6;
    // A tiny negative hue can round to exactly 6 after the wrap; the remainder takes it back to
    // sector 0.
    const int i = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace vq
