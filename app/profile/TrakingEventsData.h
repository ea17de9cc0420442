#pragma once

#include "app/records/Collections.h"

namespace vq {

/// Attribution events already sent (a value record; the list is shared on copy).
struct TrakingEventsData {
    List<int> UniqueEventsSendIDs;
};

}  // namespace vq
