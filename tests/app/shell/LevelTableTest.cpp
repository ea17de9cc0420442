#include <gtest/gtest.h>

#include "app/shell/LevelTable.h"
#include "engine/core/Debug.h"

using namespace vq;

TEST(LevelTable, LevelIsTheLastRowWithinTheCups) {
    auto table = LevelTable::Parse("Id Level Cups\n1 1 0\n2 2 20\n3 3 50\n");
    ASSERT_EQ(table.size(), 3u);
    struct Case { int cups, level; } cases[] = {{0, 1}, {20, 2}, {49, 2}, {500, 3}, {-5, 1}};
    for (auto c : cases) EXPECT_EQ(LevelTable::LevelFor(table, c.cups), c.level) << c.cups;
    EXPECT_EQ(LevelTable::LevelFor({}, 100), 1);
}

TEST(LevelTable, OddRowsAreSkipped) {
    engine::Debug::SetStderrEnabled(false);
    engine::LogCapture log;
    // A trailing empty line, a one-field line, a row split by two spaces (an empty field), a bad number and a
    // repeated level.
    auto table = LevelTable::Parse("header\n1 1 0\nx\n3  3 30\n4 four 40\n5 1 50\n6 2 20\n\n");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], std::make_pair(1, 0));
    EXPECT_EQ(table[1], std::make_pair(2, 20));
    EXPECT_TRUE(log.Contains("repeats"));
    engine::Debug::SetStderrEnabled(true);
}

TEST(LevelTable, LinesSplitAtEveryLineFeed) {
    EXPECT_EQ(SplitLines("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(SplitLines(""), (std::vector<std::string>{""}));
}
