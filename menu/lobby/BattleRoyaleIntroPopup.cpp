/*
 * Shows the popup and fills it from the hub's battle-royale settings. Without a hub it still
 * opens, with its texts and picture untouched.
 */
#include "menu/lobby/BattleRoyaleIntroPopup.h"

#include <string>

#include "menu/common/MenuHub.h"

namespace vq {

void BattleRoyaleIntroPopup::Open() {
    gameObject()->SetActive(true);
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    const vq::BattleRoyale& royale = hub->BattleRoyale;
    if (Rules)
        Rules->SetText("4 ROUNDS, 4 MINUTES, " + std::to_string(royale.PlayersCount) + " OPPONENTS, LAST ONE WINS");
    // 40 takes picture 2, 20 picture 1, and any other count falls back to picture 0.
    if (Type) Type->SetSprite(TypeSprites[royale.PlayersCount == 40 ? 2 : royale.PlayersCount == 20 ? 1 : 0]);
    for (std::size_t place = 0; place < 3; ++place) {
        if (Cups[place]) Cups[place]->SetText(std::to_string(royale.CupsPrize[place]));
        if (Coins[place]) Coins[place]->SetText(std::to_string(royale.CoinsPrize[place]));
    }
}

}  // namespace vq
