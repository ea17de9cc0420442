#pragma once

#include <functional>

#include "app/profile/Player.h"

namespace vq {

/// Where the attribution service finds the local profile (none before there is one) and how it saves it.
struct AttributionProfile {
    std::function<Player*()> Profile;
    std::function<void()> Save;
};

}  // namespace vq
