#pragma once
// Sign, random ranges, weighted random choice and hexadecimal conversion.

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

class MathUtil {
public:
    /// 1 for 0 or more (negative zero included), else -1 (not-a-number included).
    static int sign(double value);
    /// Upper-case hexadecimal without leading zeros: 255 gives "FF", 0 gives "0".
    static std::string IntToHex(std::uint32_t crc);
    /// Hexadecimal digits of either case, no prefix, no spaces. Anything else or empty text
    /// throws std::invalid_argument; a value beyond 32 bits std::overflow_error.
    static std::uint32_t HexToInt(std::string_view crc);
};

}  // namespace vq
