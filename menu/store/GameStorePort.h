#pragma once
// The store's port onto the game: the hub's profile, save and ball catalogue, the emote catalogue from the
// resources, the menu's sounds, the ads service and the menu header.

#include "engine/core/GameObject.h"
#include "menu/store/StorePort.h"

namespace vq {
class HeaderFooterElements;
}

namespace vq::store {

class GameStorePort : public StorePort {
public:
    explicit GameStorePort(HeaderFooterElements* header);

    Player* Profile() override;
    const BallConfig& Balls() override;
    const EmoteConfig& Emotes() override;
    bool SaveProfile() override;
    void PlaySFX(const std::string& name) override;
    void UpdateHeaderCoins(bool useAnim) override;
    void SetStoreBadge(bool on) override;
    bool IsRewardedAdLoaded() override;
    bool ShowRewardedAd(std::function<void()> rewarded) override;

private:
    engine::Ref<HeaderFooterElements> header_;
};

}  // namespace vq::store
