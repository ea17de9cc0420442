#include "framework/utils/ColorUtils.h"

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
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return text;
}

engine::Color ColorUtils::HexToColor(std::string_view hex) {
    if (Utf8::CountChars(hex) < 8) throw std::out_of_range("hexadecimal colour needs eight characters");
    float channel[4];
    for (int i = 0; i < 4; ++i) channel[i] = static_cast<float>(ParseHexByte(hex.substr(i * 2, 2))) / 255.0f;
    return {channel[0], channel[1], channel[2], channel[3]};
}

}  // namespace vq
