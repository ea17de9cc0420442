#pragma once

#include <functional>

#include "app/records/Collections.h"

namespace vq {

/// Where the attribution service finds the ids of the events already sent (a list slot of the profile, none
/// while there is no profile) and how it saves the profile.
struct AttributionProfile {
    std::function<List<int>*()> SentEventIds;
    std::function<void()> Save;
};

}  // namespace vq
