#pragma once

#include <string>

namespace platform {

/// One ad impression as the mediation reports it.
struct ImpressionData {
    std::string adUnit;     ///< "rewarded_video" or "interstitial"
    std::string adNetwork;  ///< the network that served it
    std::string placement;
    double revenue = 0;     ///< USD
};

}  // namespace platform
