#pragma once

namespace platform {

/// Order of the two reports at the end of a rewarded ad watched to the end.
enum class AdRewardOrder { RewardThenClose, CloseThenReward };

}  // namespace platform
