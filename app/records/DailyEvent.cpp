/*
 * Fills a daily event from a constant table indexed by the event type.
 */
#include "app/records/DailyEvent.h"

namespace vq {

DailyEvent::DailyEvent(DailyEventsType eventType) : EventType(eventType) {
    struct Row {
        const char* name;
        int cups, coins, cupsNeeded;
    };
    // Row order must follow the values of DailyEventsType.
    static constexpr Row rows[] = {
        {"MASTERS TOURNAMENT", 10, 400, 20}, {"MEGA TOURNAMENT", 15, 600, 40}, {"BATTLE ROYALE 20", 10, 500, 40},
        {"BATTLE ROYALE 40", 14, 700, 40},   {"VIP TOURNAMENT", 14, 200, 40},  {"VIP BATTLE ROYALE", 18, 600, 40},
    };
    int i = static_cast<int>(eventType);
    // A type outside 0 to 5 keeps zero prizes and no name, though EventType already holds it.
    if (i < 0 || i >= static_cast<int>(std::size(rows))) return;
    Name = rows[i].name;
    PrizeCups = rows[i].cups;
    PrizeCoins = rows[i].coins;
    CupsNeeded = rows[i].cupsNeeded;
}

}  // namespace vq
