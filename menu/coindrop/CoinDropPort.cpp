/*
 * Forwards each request of the coin-drop machine to the menu's hub, the ads service or the menu's
 * sounds, and keeps no state of its own.
 */
#include "menu/coindrop/CoinDropPort.h"

#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "services/ads/AdsService.h"

namespace vq::DropGame {

void MenuCoinDropPort::AddCoins(int amount) {
    if (Player* p = MenuHub::Player1()) p->Coins += amount;
}

void MenuCoinDropPort::SaveProfile() { MenuHub::SaveProfile(); }

// Without an ads service the answer is false, which keeps the machine's ad button disabled.
bool MenuCoinDropPort::IsRewardedAdLoaded() {
    AdsService* ads = AdsService::Instance();
    return ads && ads->IsRewardedAdLoaded();
}

void MenuCoinDropPort::ShowRewardedAd(std::function<void()> rewarded) {
    if (AdsService* ads = AdsService::Instance()) ads->ShowRewardedAd(std::move(rewarded), false);
}

void MenuCoinDropPort::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

}  // namespace vq::DropGame
