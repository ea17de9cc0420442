#pragma once

#include <memory>

#include "app/records/Collections.h"
#include "app/records/DailyEvent.h"
#include "platform/time/DateTime.h"

namespace vq {

/// The current daily events (a reference record). A new one has no list.
class DailyEventsData {
public:
    platform::DateTime EventsEndTime;
    List<std::shared_ptr<DailyEvent>> Events;
};

}  // namespace vq
