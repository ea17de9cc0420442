#include "framework/utils/MathUtil.h"

#include <cstdio>
#include <stdexcept>

#include "framework/utils/HexDigit.h"

namespace vq {

int MathUtil::sign(double value) { return value >= 0.0 ? 1 : -1; }

std::string MathUtil::IntToHex(std::uint32_t crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(crc));
    return text;
}

std::uint32_t MathUtil::HexToInt(std::string_view crc) {
    if (crc.empty()) throw std::invalid_argument("Input string was not in a correct format.");
    std::uint64_t value = 0;
    for (char c : crc) {
        int digit = HexDigit(c);
        if (digit < 0) throw std::invalid_argument("Input string was not in a correct format.");
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu) throw std::overflow_error("Value was either too large or too small for a UInt32.");
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace vq
