#include "menu/rewards/ThreeAdsPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "services/ads/AdsService.h"

namespace vq {

void ThreeAdsItem::Init(int coins, int index) {
    if (Coins) Coins->SetText(std::to_string(coins));
    SetState(index == 0 ? 0 : 1);
}

void ThreeAdsItem::SetState(int id) {
    state_ = id;
    const std::vector<engine::Ref<engine::GameObject>>* states[] = {&ActiveStates, &InActiveStates, &CompleteStates};
    for (int s = 0; s < 3; ++s)
        for (const auto& go : *states[s])
            if (go) go->SetActive(s == id);
}

ThreeAdsPopup::ThreeAdsPopup() : prizes{{10, 10, 80}, {10, 20, 70}, {10, 30, 60}, {20, 30, 50}} {
    BindMethod("CloseAfterLastStep", &ThreeAdsPopup::CloseAfterLastStep);
}

void ThreeAdsPopup::Open(vq::HeaderFooterElements* headerFooterElements) {
    Player* p = MenuHub::Player1();
    HeaderFooterElements = headerFooterElements;
    if (Fly) Fly->HeaderFooterElements = HeaderFooterElements;
    winCoins = 0;
    currentPrizeIndex = 0;
    waitingForAd_ = false;
    coinsCount = p ? p->Coins : 0;
    if (Coins) Coins->SetText(std::to_string(coinsCount));
    if (Cups) Cups->SetText(std::to_string(p ? p->Cups : 0));
    prizeId = engine::Random::Range(0, static_cast<int>(prizes.size()));
    for (std::size_t i = 0; i < AdsItems.size() && i < 3; ++i)
        if (ThreeAdsItem* item = AdsItems[i].get()) item->Init(prizes[prizeId][i], static_cast<int>(i));
}

void ThreeAdsPopup::OnWatchAdBtnClick() {
    AdsService* ads = AdsService::Instance();
    if (!ads || !ads->IsRewardedAdLoaded() || waitingForAd_ || isAnimActive ||
        currentPrizeIndex >= static_cast<int>(AdsItems.size()))
        return;
    waitingForAd_ = true;
    engine::Ref<ThreeAdsPopup> self = this;
    ads->ShowRewardedAd(
        [self] {
            if (ThreeAdsPopup* popup = self.get()) popup->OnAdsWatched();
        },
        false);
}

void ThreeAdsPopup::OnAdsWatched() {
    // One step per ad, however often the answer comes.
    if (!waitingForAd_ || currentPrizeIndex >= static_cast<int>(AdsItems.size())) return;
    waitingForAd_ = false;
    ThreeAdsItem* paid = AdsItems[currentPrizeIndex].get();
    if (paid) paid->SetState(2);
    const int prize = prizes[prizeId][currentPrizeIndex];
    ++currentPrizeIndex;
    if (currentPrizeIndex < static_cast<int>(AdsItems.size())) {
        if (ThreeAdsItem* next = AdsItems[currentPrizeIndex].get()) next->SetState(0);
        if (Slider) Slider->SetValue(Slider->value() + 0.5f);
    }
    if (isAnimActive || !Fly) {
        // A fly is still under way: this step is paid at once, without one of its own.
        if (Player* p = MenuHub::Player1()) {
            p->Coins += prize;
            MenuHub::SaveProfile();
        }
        if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(false);
        return;
    }
    winCoins = prize;
    isAnimActive = true;
    if (!Fly->PlayPopup(winCoins, coinsCount, {}, [this] { OnFlyEnd(); }, paid ? paid->gameObject() : nullptr))
        isAnimActive = false;
}

void ThreeAdsPopup::OnFlyEnd() {
    isAnimActive = false;
    winCoins = 0;
    Player* p = MenuHub::Player1();
    coinsCount = p ? p->Coins : 0;
    if (currentPrizeIndex >= static_cast<int>(AdsItems.size())) Invoke("CloseAfterLastStep", 0.5f);
}

void ThreeAdsPopup::CloseAfterLastStep() {
    // Hidden first: the chain that the close runs again sees no popup of its own showing.
    gameObject()->SetActive(false);
    Closed.Invoke();
}

void ThreeAdsPopup::OnCloseBtnClick() {
    MenuSounds::Play("Click");
    // A step still flying is paid as the popup hides (the fly pays what it owes when cut short).
    CancelInvoke("CloseAfterLastStep");
    // Hidden first: the chain that the close runs again sees no popup of its own showing.
    gameObject()->SetActive(false);
    Closed.Invoke();
}

}  // namespace vq
