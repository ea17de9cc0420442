#pragma once
// The three-ads popup: a ladder of three coin prizes, one rewarded ad per step, each paid by the coin fly in its
// popup form from the step just watched.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/grants/CoinsFly.h"

namespace vq {

/// One step of the ladder: 0 active (to watch next), 1 inactive (a later step), 2 complete (paid).
class ThreeAdsItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ActiveStates, InActiveStates, CompleteStates;
    engine::Ref<engine::Text> Coins;

    /// Shows the step's prize; the first step is active, the others inactive.
    void Init(int coins, int index);
    /// Shows the objects of state `id` and hides the others.
    void SetState(int id);
    int State() const { return state_; }

private:
    int state_ = 1;
};

class ThreeAdsPopup : public engine::Component {
public:
    ThreeAdsPopup();

    /// Raised when the popup is done.
    engine::Event<> Closed;
    engine::Ref<engine::Text> Cups, Coins;
    /// Progress over the steps.
    engine::Ref<engine::Slider> Slider;
    std::vector<engine::Ref<ThreeAdsItem>> AdsItems;
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;
    /// The coin fly of each step (popup form).
    engine::Ref<CoinsFly> Fly;

    /// Draws a ladder and sets up the steps.
    void Open(vq::HeaderFooterElements* headerFooterElements);
    /// Asks for a rewarded ad for the current step.
    void OnWatchAdBtnClick();
    /// The ad's answer: pays the current step.
    void OnAdsWatched();
    /// Closes the popup; steps not yet watched are forfeited.
    void OnCloseBtnClick();

    /// The four ladders; each pays 100 coins in all.
    std::vector<std::array<int, 3>> prizes;
    int prizeId = 0;
    int currentPrizeIndex = 0;
    int winCoins = 0;
    int coinsCount = 0;
    bool isAnimActive = false;

private:
    void OnFlyEnd();
    void CloseAfterLastStep();

    /// An ad was asked for and its answer has not come yet.
    bool waitingForAd_ = false;
};

}  // namespace vq
