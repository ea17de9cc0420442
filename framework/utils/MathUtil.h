#pragma once
// Sign, random ranges, weighted random choice and hexadecimal conversion.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace vq {

class MathUtil {
public:
    /// 1 for 0 or more (negative zero included), else -1 (not-a-number included).
    static int sign(double value);

    /// Uniform over [min, max], both ends included, from the engine generator.
    static int random(int min, int max);
    /// The engine generator's float draw between min and max + 0.0001.
    static float random(float min, float max);
    /// min + d * (max - min) in double precision, d the generator's draw over [0, 1).
    static float random(float min, float max, engine::SystemRandom& random);

    /// Weighted choice of a position in [min, max] by the weights of probabilityTable; the
    /// draw covers [0, total], and min wins when it equals the total. Positions outside the
    /// table throw std::out_of_range; a total too large for an int std::overflow_error.
    static int randomWithProbabilityTable(engine::SystemRandom& random, int min, int max,
                                          const std::vector<int>& probabilityTable);
    /// The same over the whole table with the engine generator, whose draw covers [0, total + 1].
    static int randomWithProbabilityTable(const std::vector<int>& probabilityTable);
    /// The same over the whole table with the given generator (draw over [0, total]).
    static int randomWithProbabilityTable(engine::SystemRandom& random, const std::vector<int>& probabilityTable);

    /// Upper-case hexadecimal without leading zeros: 255 gives "FF", 0 gives "0".
    static std::string IntToHex(std::uint32_t crc);
    /// Hexadecimal digits of either case, no prefix, no spaces. Anything else or empty text
    /// throws std::invalid_argument; a value beyond 32 bits std::overflow_error.
    static std::uint32_t HexToInt(std::string_view crc);
};

}  // namespace vq
