#pragma once
// Brings a profile's trophy table written before the table grew to 45 entries up to date: the world-tour
// emblem (Emblem 5, at position 5) and the rare trophies 12, 13 and 14. Entries are added by what the table
// lacks, so a table of any length ends with each of them once.

#include "app/records/Collections.h"
#include "app/records/TrophyRoomItem.h"

namespace vq {

class TrophyTableMigration {
public:
    /// Adds what the table lacks in two steps (Emblem 5 and Rare 12; then Rare 13 and 14); returns how many
    /// steps changed it (each is followed by a save).
    static int Migrate(List<TrophyRoomItem>& table);
};

}  // namespace vq
