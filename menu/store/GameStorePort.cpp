/*
 * Forwards the store's requests to the menu hub, the sounds, the ads service and the header, so
 * the store itself depends only on StorePort. The hub, the ads service and the header are looked
 * up on each call and may be absent: a save then reports false, an ad counts as not loaded, and
 * header updates are skipped.
 */
#include "menu/store/GameStorePort.h"

#include <exception>

#include "app/records/DataAssets.h"
#include "engine/core/Debug.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/frame/HeaderFooterElements.h"
#include "services/ads/AdsService.h"

namespace vq::store {

GameStorePort::GameStorePort(HeaderFooterElements* header) : header_(header) {}

Player* GameStorePort::Profile() { return MenuHub::Player1(); }

const BallConfig& GameStorePort::Balls() { return MenuHub::Table(&ApplicationController::BallsConfig); }

const EmoteConfig& GameStorePort::Emotes() {
    // The table is read once, on the first call. A failed read is logged and leaves an empty
    // catalogue for the rest of the run, so the store opens without emotes.
    static const EmoteConfig emotes = [] {
        try {
            return DataAssets::LoadEmotes();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("The emote table could not be read: ") + e.what());
            return EmoteConfig{};
        }
    }();
    return emotes;
}

bool GameStorePort::SaveProfile() {
    ApplicationController* hub = MenuHub::Hub();
    return hub && hub->SaveProfileData();
}

void GameStorePort::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

void GameStorePort::UpdateHeaderCoins(bool useAnim) {
    if (HeaderFooterElements* h = header_.get()) h->UpdateCoinsText(useAnim);
}

void GameStorePort::SetStoreBadge(bool on) {
    if (HeaderFooterElements* h = header_.get()) h->ChangeStoreIndicatorState(on);
}

bool GameStorePort::IsRewardedAdLoaded() {
    AdsService* ads = AdsService::Instance();
    return ads && ads->IsRewardedAdLoaded();
}

bool GameStorePort::ShowRewardedAd(std::function<void()> rewarded) {
    AdsService* ads = AdsService::Instance();
    // False means the callback was dropped and will not run, which ShopPopup relies on to release
    // its pending flag.
    if (!ads || !ads->IsRewardedAdLoaded()) return false;
    ads->ShowRewardedAd(std::move(rewarded), false);
    return true;
}

}  // namespace vq::store
