#pragma once
// The weekend piggy bank: a coin prize that grows with the games played since the last reset, broken open
// through a rewarded ad (the prize comes with or without one) and collected by the coin fly, or given up.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/grants/CoinsFly.h"

namespace vq {

class WeekendPiggyPopup : public engine::Component {
public:
    /// Raised when the popup is done.
    engine::Event<> Closed;
    /// The whole and the broken piggy bank with their buttons.
    engine::Ref<engine::GameObject> FullState, BrokenState;
    engine::Ref<engine::Text> Cups, Coins, WinCoins;
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;
    /// The coin fly of the prize (popup form).
    engine::Ref<CoinsFly> Fly;

    /// Shows the full piggy bank.
    void Open(vq::HeaderFooterElements* headerFooterElements);
    /// Breaks the piggy bank through a rewarded ad.
    void OnBreakBtnClick();
    /// The ad's answer: the broken piggy bank and its prize.
    void OnAdsWatchecd();
    /// Gives the piggy bank up: the record starts again and nothing is paid.
    void OnLooseBtnClick();
    /// Collects the prize.
    void OnCloseBtnClick();

    /// The prize for the games counted.
    static int PrizeFor(int gamesPlayed);

    int winCoins = 0;
    int coinsCount = 0;
    bool isAnimActive = false;

private:
    void Finish();

    /// A break was asked for and its answer has not come yet.
    bool waitingForAd_ = false;
    bool broken_ = false;
};

}  // namespace vq
