#pragma once

#include <vector>

#include "app/records/EmoteSO.h"

namespace vq {

/// The emote catalogue.
struct EmoteConfig {
    std::vector<EmoteSO> Emotes;
};

}  // namespace vq
