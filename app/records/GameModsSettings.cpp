/*
 * Answers how many coins or cups a finishing place earns in each battle-royale and tournament
 * format. Every getter passes its format's prize fields to ByPlace, which picks one by the place
 * number. Places count from 1, and a place without a prize gives 0 rather than an error, so
 * callers can ask about any finishing position.
 */
#include "app/records/GameModsSettings.h"

namespace vq {
namespace {

// Selects by a place counted from 1, so place 0, negative places and places from 4 up all give 0.
// The third prize defaults to 0 for formats that reward two places only.
int ByPlace(int place, int first, int second, int third = 0) {
    switch (place) {
        case 1: return first;
        case 2: return second;
        case 3: return third;
        default: return 0;
    }
}

}  // namespace

using S = GameModsSettings;

// The fields must be passed in the order first, second, third, as ByPlace tells them apart by
// position alone. The battle-royale getters are also passed as member pointers to the BattleRoyale
// constructor, so they must all keep the same signature.
int S::GetBattleRoyale40CoinsPrize(int p) const {
    return ByPlace(p, BattleRoyale40FirstPlaceCoinsPrize, BattleRoyale40SecondPlaceCoinsPrize, BattleRoyale40ThirdPlaceCoinsPrize);
}
int S::GetBattleRoyale40CupsPrize(int p) const {
    return ByPlace(p, BattleRoyale40FirstPlaceCupsPrize, BattleRoyale40SecondPlaceCupsPrize, BattleRoyale40ThirdPlaceCupsPrize);
}
int S::GetBattleRoyale20CoinsPrize(int p) const {
    return ByPlace(p, BattleRoyale20FirstPlaceCoinsPrize, BattleRoyale20SecondPlaceCoinsPrize, BattleRoyale20ThirdPlaceCoinsPrize);
}
int S::GetBattleRoyale20CupsPrize(int p) const {
    return ByPlace(p, BattleRoyale20FirstPlaceCupsPrize, BattleRoyale20SecondPlaceCupsPrize, BattleRoyale20ThirdPlaceCupsPrize);
}
int S::GetBattleRoyale10CoinsPrize(int p) const {
    return ByPlace(p, BattleRoyale10FirstPlaceCoinsPrize, BattleRoyale10SecondPlaceCoinsPrize, BattleRoyale10ThirdPlaceCoinsPrize);
}
int S::GetBattleRoyale10CupsPrize(int p) const {
    return ByPlace(p, BattleRoyale10FirstPlaceCupsPrize, BattleRoyale10SecondPlaceCupsPrize, BattleRoyale10ThirdPlaceCupsPrize);
}
int S::GetBattleRoyaleVIPCoinsPrize(int p) const {
    return ByPlace(p, BattleRoyaleVIPFirstPlaceCoinsPrize, BattleRoyaleVIPSecondPlaceCoinsPrize, BattleRoyaleVIPThirdPlaceCoinsPrize);
}
int S::GetBattleRoyaleVIPCupsPrize(int p) const {
    return ByPlace(p, BattleRoyaleVIPFirstPlaceCupsPrize, BattleRoyaleVIPSecondPlaceCupsPrize, BattleRoyaleVIPThirdPlaceCupsPrize);
}
// The 8-player and VIP tournaments pay a third place, unlike the 16- and 32-player ones below.
int S::GetTournament8CoinsPrize(int p) const {
    return ByPlace(p, Tournament8FirstPlaceCoinsPrize, Tournament8SecondPlaceCoinsPrize, Tournament8ThirdPlaceCoinsPrize);
}
int S::GetTournament8CupsPrize(int p) const {
    return ByPlace(p, Tournament8FirstPlaceCupsPrize, Tournament8SecondPlaceCupsPrize, Tournament8ThirdPlaceCupsPrize);
}
int S::GetTournamentVIPCoinsPrize(int p) const {
    return ByPlace(p, TournamentVIPFirstPlaceCoinsPrize, TournamentVIPSecondPlaceCoinsPrize, TournamentVIPThirdPlaceCoinsPrize);
}
int S::GetTournamentVIPCupsPrize(int p) const {
    return ByPlace(p, TournamentVIPFirstPlaceCupsPrize, TournamentVIPSecondPlaceCupsPrize, TournamentVIPThirdPlaceCupsPrize);
}
// No third prize is passed here, so place 3 falls back to the default and returns 0, the same as
// place 4.
int S::GetTournament32CoinsPrize(int p) const { return ByPlace(p, Tournament32FirstPlaceCoinsPrize, Tournament32SecondPlaceCoinsPrize); }
int S::GetTournament32CupsPrize(int p) const { return ByPlace(p, Tournament32FirstPlaceCupsPrize, Tournament32SecondPlaceCupsPrize); }
int S::GetTournament16CoinsPrize(int p) const { return ByPlace(p, Tournament16FirstPlaceCoinsPrize, Tournament16SecondPlaceCoinsPrize); }
int S::GetTournament16CupsPrize(int p) const { return ByPlace(p, Tournament16FirstPlaceCupsPrize, Tournament16SecondPlaceCupsPrize); }

}  // namespace vq
