/*
 * Adds the missing trophy entries, matching by type and id, so a second run on the same table
 * changes nothing and returns 0.
 */
#include "menu/controller/TrophyTableMigration.h"

#include <algorithm>

namespace vq {
namespace {

bool Has(const std::vector<TrophyRoomItem>& table, TrophyType type, int id) {
    return std::any_of(table.begin(), table.end(),
                       [&](const TrophyRoomItem& t) { return t.TrophyType == type && t.Id == id; });
}

}  // namespace

int TrophyTableMigration::Migrate(List<TrophyRoomItem>& table) {
    // A profile without a table gets an empty one and then goes through both steps.
    if (!table) table = NewList<TrophyRoomItem>();
    auto& t = *table;
    int steps = 0;
    bool changed = false;
    if (!Has(t, TrophyType::Emblem, 5)) {
        // The position is capped at the table's size, since inserting past the end is undefined:
        // with 3 entries the emblem goes to index 3.
        auto at = t.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, t.size()));
        t.insert(at, TrophyRoomItem(TrophyType::Emblem, 5, 0, true, 1));
        changed = true;
    }
    if (!Has(t, TrophyType::RareTrophy, 12)) {
        t.push_back(TrophyRoomItem(TrophyType::RareTrophy, 12, 0, false, 1));
        changed = true;
    }
    // Either addition, or both, counts as one step.
    if (changed) ++steps;
    changed = false;
    for (int id : {13, 14}) {
        if (Has(t, TrophyType::RareTrophy, id)) continue;
        t.push_back(TrophyRoomItem(TrophyType::RareTrophy, id, 0, true, 1));
        changed = true;
    }
    if (changed) ++steps;
    return steps;
}

}  // namespace vq
