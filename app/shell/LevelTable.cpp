/*
 * Turns level text into pairs of level and cups, and finds the level for a number of cups. Parse
 * cuts the text into lines and the lines into fields, and LevelFor scans the resulting pairs
 * unsorted, so file order decides its answer.
 */
#include "app/shell/LevelTable.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"

namespace vq {
namespace {

// Counting '\r' as space keeps a Windows line ending out of the last number.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> SplitAtEachSpace(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Running to size() inclusive emits the last field; two spaces in a row give an empty field,
    // which shifts the columns after it.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || IsSpace(line[i])) {
            out.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

bool ParseInt(std::string_view s, int& out) {
    // The whole field must be consumed, so "12x" fails, as does a number too large for int.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::vector<std::pair<int, int>> LevelTable::Parse(std::string_view text) {
    std::vector<std::pair<int, int>> table;
    auto lines = SplitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto fields = SplitAtEachSpace(lines[i]);
        // A blank line yields one empty field and is dropped here without a warning.
        if (fields.size() < 3) continue;
        int level = 0, cups = 0;
        if (!ParseInt(fields[1], level) || !ParseInt(fields[2], cups)) {
            engine::Debug::LogWarning("Levels: row " + std::to_string(i + 1) + " is not a level and cups, skipped");
            continue;
        }
        bool repeated = false;
        for (auto& [l, c] : table) repeated |= l == level;
        if (repeated) {
            engine::Debug::LogWarning("Levels: level " + std::to_string(level) + " repeats, row skipped");
            continue;
        }
        table.emplace_back(level, cups);
    }
    return table;
}

int LevelTable::LevelFor(const std::vector<std::pair<int, int>>& table, int cups) {
    int level = 1;
    bool found = false;
    for (auto& [l, c] : table) {
        // No early exit: for (1,0), (2,100), (3,50) and 60 cups, level 3 replaces level 1.
        if (c <= cups) {
            level = l;
            found = true;
        }
    }
    return found ? level : 1;
}

}  // namespace vq
