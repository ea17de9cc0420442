/*
 * Checks the upgrade of older trophy lists to the full set of 45 entries. The helpers build an
 * older list by leaving entries out of a freshly created table; the tests then migrate it in place
 * and compare the returned step count and the contents. A very short list and a null one must also
 * end with the new entries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/records/TrophyTable.h"
#include "menu/controller/TrophyTableMigration.h"

using namespace vq;

namespace {

// Four entries match, Emblem 5 and Rare 12, 13 and 14, so dropping them leaves 45 - 4 = 41.
bool IsNew(const TrophyRoomItem& t) {
    return (t.TrophyType == TrophyType::Emblem && t.Id == 5) || (t.TrophyType == TrophyType::RareTrophy && t.Id >= 12);
}

List<TrophyRoomItem> Without(std::function<bool(const TrophyRoomItem&)> drop) {
    auto list = NewList<TrophyRoomItem>();
    for (const TrophyRoomItem& t : TrophyTable::Create())
        if (!drop(t)) list->push_back(t);
    return list;
}

int CountOf(const List<TrophyRoomItem>& list, TrophyType type, int id) {
    return static_cast<int>(std::count_if(list->begin(), list->end(),
                                          [&](const TrophyRoomItem& t) { return t.TrophyType == type && t.Id == id; }));
}

}  // namespace

TEST(TrophyTableMigrationTest, OldTablesGainTheirMissingTrophiesOnce) {
    const auto full = TrophyTable::Create();
    struct Case {
        const char* name;
        List<TrophyRoomItem> table;
        int steps;
    } cases[] = {
        {"41 entries", Without(IsNew), 2},
        {"43 entries",
         Without([](const TrophyRoomItem& t) { return t.TrophyType == TrophyType::RareTrophy && t.Id >= 13; }), 1},
        {"45 entries", Without([](const TrophyRoomItem&) { return false; }), 0},
        {"42 entries with Rare 12", Without([](const TrophyRoomItem& t) {
             // Rare 12 stays while Emblem 5, Rare 13 and Rare 14 go: 45 - 3 = 42. The migration
             // must not add a second Rare 12 here.
             return IsNew(t) && !(t.TrophyType == TrophyType::RareTrophy && t.Id == 12);
         }),
         2},
    };
    for (Case& c : cases) {
        EXPECT_EQ(TrophyTableMigration::Migrate(c.table), c.steps) << c.name;
        EXPECT_EQ(c.table->size(), 45u) << c.name;
        EXPECT_EQ(c.table->at(5), TrophyRoomItem(TrophyType::Emblem, 5, 0, true, 1)) << c.name;
        for (int id : {12, 13, 14}) EXPECT_EQ(CountOf(c.table, TrophyType::RareTrophy, id), 1) << c.name << " " << id;
    }
    EXPECT_EQ(*cases[0].table, full);
    EXPECT_EQ(*cases[1].table, full);
}

TEST(TrophyTableMigrationTest, ATableShorterThanTheEmblemsStillEndsWithEveryNewTrophy) {
    // Index 5 lies past the end of this list, so Emblem 5 lands at index 1, ahead of the three
    // Rare entries: 1 + 4 = 5.
    auto table = NewList<TrophyRoomItem>({TrophyRoomItem(TrophyType::Emblem, 0, 3, true, 1)});
    EXPECT_EQ(TrophyTableMigration::Migrate(table), 2);
    ASSERT_EQ(table->size(), 5u);
    EXPECT_EQ(table->at(0).Count, 3);
    EXPECT_EQ(table->at(1), TrophyRoomItem(TrophyType::Emblem, 5, 0, true, 1));
    List<TrophyRoomItem> none;
    EXPECT_EQ(TrophyTableMigration::Migrate(none), 2);
    EXPECT_EQ(none->size(), 4u);
}
