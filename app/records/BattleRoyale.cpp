/*
 * Fills a new line-up's prize arrays by copying places 1 to 3 from the settings through pointers
 * to their getters.
 */
#include "app/records/BattleRoyale.h"

namespace vq {

BattleRoyale::BattleRoyale(int count, bool isVIP, const GameModsSettings& s)
    : Players(NewList<std::shared_ptr<BattleRoyalePlayerModel>>()), PlayersCount(count), IsVIP(isVIP) {
    auto row = [&](int (GameModsSettings::*cups)(int) const, int (GameModsSettings::*coins)(int) const) {
        for (int place = 1; place <= 3; ++place) {
            CupsPrize[place - 1] = (s.*cups)(place);
            CoinsPrize[place - 1] = (s.*coins)(place);
        }
    };
    if (isVIP) row(&GameModsSettings::GetBattleRoyaleVIPCupsPrize, &GameModsSettings::GetBattleRoyaleVIPCoinsPrize);
    else row(&GameModsSettings::GetBattleRoyale10CupsPrize, &GameModsSettings::GetBattleRoyale10CoinsPrize);
    // Runs after the choice above and overwrites all three places: a count of 20 with isVIP true
    // ends with the 20-player prizes, while a count of 10 keeps the row already chosen.
    if (count == 40) row(&GameModsSettings::GetBattleRoyale40CupsPrize, &GameModsSettings::GetBattleRoyale40CoinsPrize);
    else if (count == 20) row(&GameModsSettings::GetBattleRoyale20CupsPrize, &GameModsSettings::GetBattleRoyale20CoinsPrize);
}

}  // namespace vq
