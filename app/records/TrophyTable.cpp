/*
 * Expands a compact table of id ranges into one TrophyRoomItem per id, in row order.
 */
#include "app/records/TrophyTable.h"

namespace vq {

std::vector<TrophyRoomItem> TrophyTable::Create() {
    struct Row {
        TrophyType type;
        int firstId, lastId, countToReceive;
        bool accumulative;
    };
    // Id ranges are inclusive. A type is split into several rows where its trophies differ: epic
    // trophy 4 needs 40, its neighbours 1.
    static constexpr Row rows[] = {
        {TrophyType::Emblem, 0, 5, 1, true},
        {TrophyType::Medal, 0, 8, 1, false},
        {TrophyType::LegendaryTrophy, 0, 4, 1, false},
        {TrophyType::LegendaryTrophy, 5, 5, 20, true},
        {TrophyType::EpicTrophy, 0, 3, 1, false},
        {TrophyType::EpicTrophy, 4, 4, 40, true},
        {TrophyType::EpicTrophy, 5, 8, 1, false},
        {TrophyType::RareTrophy, 0, 4, 1, false},
        {TrophyType::RareTrophy, 5, 5, 100, true},
        {TrophyType::RareTrophy, 6, 12, 1, false},
        {TrophyType::RareTrophy, 13, 14, 1, true},
    };
    std::vector<TrophyRoomItem> items;
    // The ranges add up to 6+9+5+1+4+1+4+5+1+7+2 = 45 items; adjust this when a row changes.
    items.reserve(45);
    for (const Row& r : rows)
        for (int id = r.firstId; id <= r.lastId; ++id) items.emplace_back(r.type, id, 0, r.accumulative, r.countToReceive);
    return items;
}

}  // namespace vq
