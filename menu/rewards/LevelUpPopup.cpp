#include "menu/rewards/LevelUpPopup.h"

#include <algorithm>
#include <string>

#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"

namespace vq {

int LevelUpPopup::CoinsForLevel(int level) {
    switch (level) {
        case 3: return 20;
        case 4: return 30;
        case 5: return 40;
        case 6:
        case 7: return 50;
        default: return 10;
    }
}

int LevelUpPopup::Prize(int newLvl, int oldLvl) {
    int prize = 0;
    // Levels start at 1: a level below that read from a damaged profile pays from level 2 on.
    for (int level = newLvl; level > std::max(oldLvl, 1); --level) prize += CoinsForLevel(level);
    return prize;
}

void LevelUpPopup::Open(int newLvl, int oldLvl) {
    Player* p = MenuHub::Player1();
    const int coins = p ? p->Coins : 0;
    if (Fly) Fly->HeaderFooterElements = HeaderFooterElements;
    if (Coins) Coins->SetText(std::to_string(coins));
    if (Cups) Cups->SetText(std::to_string(p ? p->Cups : 0));
    // The title reads the profile, not the argument.
    if (Level) Level->SetText("LEVEL " + std::to_string(p ? p->Level : newLvl) + " REACHED");
    winCoins = Prize(newLvl, oldLvl);
    if (WinCoins) WinCoins->SetText(std::to_string(winCoins));
    MenuSounds::Play("LevelUp");
}

void LevelUpPopup::OnCloseBtnClick() {
    if (isAnimActive || !Fly) return;
    Player* p = MenuHub::Player1();
    isAnimActive = true;
    MenuSounds::Play("Click");
    if (!Fly->PlayPopup(winCoins, p ? p->Coins : 0, {}, [this] { OnFlyEnd(); })) isAnimActive = false;
}

void LevelUpPopup::OnFlyEnd() {
    isAnimActive = false;
    winCoins = 0;
    // Hidden first: the chain that the close runs again sees no popup of its own showing.
    gameObject()->SetActive(false);
    Closed.Invoke();
}

}  // namespace vq
