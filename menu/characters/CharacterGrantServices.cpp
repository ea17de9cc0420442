/*
 * Passes the grant calls on to the menu hub, the menu sounds and the ads service, and keeps no
 * state of its own. The ads service is looked up on each call, so no pointer to it is held between
 * calls.
 */
#include "menu/characters/CharacterGrantServices.h"

#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "services/ads/AdsService.h"

namespace vq {

Player* CharacterGrantServices::Player1() { return MenuHub::Player1(); }

void CharacterGrantServices::SaveProfile() { MenuHub::SaveProfile(); }

bool CharacterGrantServices::IsRewardedAdLoaded() {
    AdsService* ads = AdsService::Instance();
    return ads && ads->IsRewardedAdLoaded();
}

void CharacterGrantServices::ShowRewardedAd(std::function<void()> callBack, bool isNeedResponse) {
    if (AdsService* ads = AdsService::Instance()) {
        ads->ShowRewardedAd(std::move(callBack), isNeedResponse);
        return;
    }
    // Without an ads service the callback runs before this call returns if a response is needed,
    // and is dropped otherwise.
    if (isNeedResponse && callBack) callBack();
}

void CharacterGrantServices::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

CharacterGrantServices& CharacterGrantServices::Game() {
    static CharacterGrantServices game;
    return game;
}

}  // namespace vq
