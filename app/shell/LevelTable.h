#pragma once
// The level table: level to the cups it needs, in file order, read from the "Levels" text resource.

#include <string_view>
#include <utility>
#include <vector>

namespace vq {

class LevelTable {
public:
    /// Rows after the header line, split at each white-space character; rows with fewer than three fields
    /// are skipped, and so (with a warning) are rows whose level or cups are not whole numbers or whose level
    /// repeats an earlier one.
    static std::vector<std::pair<int, int>> Parse(std::string_view text);
    /// The last level in file order whose cups value is at most `cups`; 1 when there is none.
    static int LevelFor(const std::vector<std::pair<int, int>>& table, int cups);
};

/// Splits at every "\n"; an empty line gives an empty entry.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace vq
