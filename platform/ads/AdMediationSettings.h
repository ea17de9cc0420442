#pragma once

#include <string>

#include "platform/ads/AdRewardOrder.h"
#include "platform/ads/AdTestMode.h"

namespace platform {

struct AdMediationSettings {
    AdTestMode mode = AdTestMode::Normal;
    AdRewardOrder rewardOrder = AdRewardOrder::RewardThenClose;
    /// Seconds from initialising to the initialisation report.
    double initSeconds = 0.5;
    /// Seconds from a load request to its availability (or failure) report.
    double loadSeconds = 3.0;
    /// Seconds a card stays on screen when nobody closes it.
    double cardSeconds = 5.0;
    /// Seconds before a card's close button works.
    double closableAfterSeconds = 2.0;
    /// Revenue in USD reported for one impression of each unit.
    double rewardedRevenue = 0.012;
    double interstitialRevenue = 0.006;
    /// The name the mediation gives itself in impression data.
    std::string platformName = "LocalMediation";
};

}  // namespace platform
