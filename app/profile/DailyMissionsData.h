#pragma once

#include <memory>

#include "app/records/Collections.h"
#include "app/records/DailyMission.h"
#include "platform/time/DateTime.h"

namespace vq {

/// The current daily missions (a reference record). A new one has no list.
class DailyMissionsData {
public:
    platform::DateTime MissionsEndTime;
    List<std::shared_ptr<DailyMission>> Missions;  ///< three at a time
};

}  // namespace vq
