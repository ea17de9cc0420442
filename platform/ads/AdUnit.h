#pragma once

#include <string_view>

namespace platform {

/// The two ad units the mediation serves.
enum class AdUnit { RewardedVideo, Interstitial };

/// "rewarded_video" or "interstitial".
constexpr std::string_view AdUnitName(AdUnit unit) {
    return unit == AdUnit::RewardedVideo ? "rewarded_video" : "interstitial";
}

}  // namespace platform
