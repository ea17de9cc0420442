#pragma once
// What the store, its bonus tiles, the free-coins button and the lucky wheel need from the rest of the game: the
// local profile and its save, the ball and emote catalogues, the sounds, the rewarded ads and the menu header.
// The menu's adapter (GameStorePort) reaches them through the hub and the services; tests give their own.

#include <functional>
#include <string>

#include "app/profile/Player.h"
#include "app/records/BallConfig.h"
#include "app/records/EmoteConfig.h"

namespace vq::store {

class StorePort {
public:
    virtual ~StorePort() = default;
    /// The local profile, or none.
    virtual Player* Profile() = 0;
    virtual const BallConfig& Balls() = 0;
    virtual const EmoteConfig& Emotes() = 0;
    /// Writes the profile; false when it could not be written.
    virtual bool SaveProfile() = 0;
    virtual void PlaySFX(const std::string& name) = 0;
    /// The header's counters from the profile; with `useAnim` the coins count to the new value.
    virtual void UpdateHeaderCoins(bool useAnim) = 0;
    /// Shows or hides the store tab's badge.
    virtual void SetStoreBadge(bool on) = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    /// Shows a rewarded ad; `rewarded` runs once the ad has paid its reward and closed, never when it does not.
    /// False when no ad could be shown.
    virtual bool ShowRewardedAd(std::function<void()> rewarded) = 0;
};

}  // namespace vq::store
