#pragma once

#include "app/records/Enums.h"
#include "app/records/Text.h"

namespace vq {

/// One daily event (a reference record kept in the profile's event set).
class DailyEvent {
public:
    DailyEvent() = default;
    /// The event's name, stored prizes and the cups that open it.
    explicit DailyEvent(DailyEventsType eventType);

    DailyEventsType EventType = DailyEventsType::Tournament16;
    int PrizeCups = 0;
    int PrizeCoins = 0;
    int CupsNeeded = 0;  ///< trophies that open the event
    Text Name;
};

}  // namespace vq
