#pragma once
// The level-up popup: the coins of every level newly reached, paid by the coin fly in its popup form.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/grants/CoinsFly.h"

namespace vq {

class LevelUpPopup : public engine::Component {
public:
    /// Raised when the popup is done.
    engine::Event<> Closed;
    /// Set by the popup chain before Open.
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;
    engine::Ref<engine::Text> Level, Cups, Coins, WinCoins;
    /// The coin fly of the prize (popup form).
    engine::Ref<CoinsFly> Fly;

    /// Fills the labels, works out the prize for the levels from oldLvl + 1 to newLvl and plays "LevelUp".
    void Open(int newLvl, int oldLvl);
    /// The popup's one button: collects the prize.
    void OnCloseBtnClick();

    /// Coins for reaching `level`.
    static int CoinsForLevel(int level);
    /// Coins for every level from oldLvl + 1 to newLvl (0 when newLvl is not above oldLvl).
    static int Prize(int newLvl, int oldLvl);

    int winCoins = 0;
    bool isAnimActive = false;

private:
    void OnFlyEnd();
};

}  // namespace vq
