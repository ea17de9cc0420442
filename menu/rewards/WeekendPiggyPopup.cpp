/*
 * Pays a coin prize that grows with the games played, after an ad step, and starts the count over.
 * Open resets the state, OnBreakBtnClick asks for the ad, OnAdsWatchecd fixes the prize, and
 * OnCloseBtnClick has it flown in and ends in Finish. OnLooseBtnClick skips the prize but still
 * restarts the count. The flags waitingForAd_ and broken_ hold the steps in that order.
 */
#include "menu/rewards/WeekendPiggyPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "platform/time/DateTime.h"
#include "services/ads/AdsService.h"

namespace vq {
namespace {

void Restart(Player& p) {
    p.WeekendPiggyData.Date = platform::DateTime::Today();
    p.WeekendPiggyData.GamesPlayed = 0;
}

}  // namespace

// Each limit belongs to the lower tier: 10 games pay 10, 11 pay 20, and 41 or more pay 50.
int WeekendPiggyPopup::PrizeFor(int gamesPlayed) {
    if (gamesPlayed <= 10) return 10;
    if (gamesPlayed <= 20) return 20;
    if (gamesPlayed <= 30) return 30;
    if (gamesPlayed <= 40) return 40;
    return 50;
}

void WeekendPiggyPopup::Open(vq::HeaderFooterElements* headerFooterElements) {
    Player* p = MenuHub::Player1();
    HeaderFooterElements = headerFooterElements;
    if (Fly) Fly->HeaderFooterElements = HeaderFooterElements;
    if (Coins) Coins->SetText(std::to_string(p ? p->Coins : 0));
    if (Cups) Cups->SetText(std::to_string(p ? p->Cups : 0));
    if (FullState) FullState->SetActive(true);
    if (BrokenState) BrokenState->SetActive(false);
    coinsCount = p ? p->Coins : 0;
    winCoins = 0;
    waitingForAd_ = false;
    broken_ = false;
}

void WeekendPiggyPopup::OnBreakBtnClick() {
    if (waitingForAd_ || broken_) return;
    // Set before the request, since answer() may run inside this call and OnAdsWatchecd ignores an
    // answer that is not waited for.
    waitingForAd_ = true;
    engine::Ref<WeekendPiggyPopup> self = this;
    auto answer = [self] {
        if (WeekendPiggyPopup* popup = self.get()) popup->OnAdsWatchecd();
    };
    // The prize comes with or without an ad: without a service the answer comes at once.
    if (AdsService* ads = AdsService::Instance())
        ads->ShowRewardedAd(answer, true);
    else
        answer();
}

void WeekendPiggyPopup::OnAdsWatchecd() {
    // One break per opening, however often the answer comes.
    if (!waitingForAd_) return;
    waitingForAd_ = false;
    broken_ = true;
    Player* p = MenuHub::Player1();
    if (FullState) FullState->SetActive(false);
    if (BrokenState) BrokenState->SetActive(true);
    winCoins = PrizeFor(p ? p->WeekendPiggyData.GamesPlayed : 0);
    if (WinCoins) WinCoins->SetText("YOU GOT " + std::to_string(winCoins));
}

void WeekendPiggyPopup::OnCloseBtnClick() {
    if (isAnimActive || !broken_ || !Fly) return;
    isAnimActive = true;
    MenuSounds::Play("Click");
    broken_ = false;
    // Restart goes along with the payment instead of running here. If the fly does not start, both
    // flags go back so the button can be pressed again.
    if (!Fly->PlayPopup(winCoins, coinsCount, [](Player& p) { Restart(p); }, [this] { Finish(); })) {
        isAnimActive = false;
        broken_ = true;
    }
}

void WeekendPiggyPopup::OnLooseBtnClick() {
    if (isAnimActive) return;
    MenuSounds::Play("Click");
    if (Player* p = MenuHub::Player1()) {
        // No fly runs on this path, so the restart is applied and saved here.
        Restart(*p);
        MenuHub::SaveProfile();
    }
    Finish();
}

void WeekendPiggyPopup::Finish() {
    isAnimActive = false;
    // Hidden first: the chain that the close runs again sees no popup of its own showing.
    gameObject()->SetActive(false);
    Closed.Invoke();
}

}  // namespace vq
