/*
 * Fixes the coin and cup prizes as compile-time constants and declares getters that look one up by
 * finishing place. The class has no data members, so instances are interchangeable;
 * ApplicationController keeps one and reassigns it in OnInit. Coins and cups are asked for
 * separately, so code that pays a prize has to pass the same place to both getters of a
 * competition.
 */
#pragma once

namespace vq {

/// The coins and cups paid for the places of each competition.
class GameModsSettings {
public:
    // Each declaration pairs the coins and the cups of one place. In the battle royales both fall
    // strictly from first to third, here 500, 200, 100 coins and 14, 8, 6 cups.
    static constexpr int BattleRoyale40FirstPlaceCoinsPrize = 500, BattleRoyale40FirstPlaceCupsPrize = 14;
    static constexpr int BattleRoyale40SecondPlaceCoinsPrize = 200, BattleRoyale40SecondPlaceCupsPrize = 8;
    static constexpr int BattleRoyale40ThirdPlaceCoinsPrize = 100, BattleRoyale40ThirdPlaceCupsPrize = 6;
    static constexpr int BattleRoyale20FirstPlaceCoinsPrize = 400, BattleRoyale20FirstPlaceCupsPrize = 10;
    static constexpr int BattleRoyale20SecondPlaceCoinsPrize = 200, BattleRoyale20SecondPlaceCupsPrize = 6;
    static constexpr int BattleRoyale20ThirdPlaceCoinsPrize = 100, BattleRoyale20ThirdPlaceCupsPrize = 4;
    // Third place pays 100 coins here as in the 20- and 40-player games; only the cups tell them
    // apart (2, 4 and 6).
    static constexpr int BattleRoyale10FirstPlaceCoinsPrize = 300, BattleRoyale10FirstPlaceCupsPrize = 8;
    static constexpr int BattleRoyale10SecondPlaceCoinsPrize = 150, BattleRoyale10SecondPlaceCupsPrize = 4;
    static constexpr int BattleRoyale10ThirdPlaceCoinsPrize = 100, BattleRoyale10ThirdPlaceCupsPrize = 2;
    static constexpr int BattleRoyaleVIPFirstPlaceCoinsPrize = 600, BattleRoyaleVIPFirstPlaceCupsPrize = 18;
    static constexpr int BattleRoyaleVIPSecondPlaceCoinsPrize = 300, BattleRoyaleVIPSecondPlaceCupsPrize = 10;
    static constexpr int BattleRoyaleVIPThirdPlaceCoinsPrize = 200, BattleRoyaleVIPThirdPlaceCupsPrize = 8;
    // The 32- and 16-player tournaments pay two places only, so they have no third-place
    // constants.
    static constexpr int Tournament32FirstPlaceCoinsPrize = 400, Tournament32FirstPlaceCupsPrize = 15;
    static constexpr int Tournament32SecondPlaceCoinsPrize = 200, Tournament32SecondPlaceCupsPrize = 5;
    static constexpr int Tournament16FirstPlaceCoinsPrize = 300, Tournament16FirstPlaceCupsPrize = 10;
    static constexpr int Tournament16SecondPlaceCoinsPrize = 150, Tournament16SecondPlaceCupsPrize = 4;
    // Prizes do not simply grow with the field: first place pays the same 300 coins as with 16
    // players, and second place pays 250 against 150 there.
    static constexpr int Tournament8FirstPlaceCoinsPrize = 300, Tournament8FirstPlaceCupsPrize = 4;
    static constexpr int Tournament8SecondPlaceCoinsPrize = 250, Tournament8SecondPlaceCupsPrize = 3;
    static constexpr int Tournament8ThirdPlaceCoinsPrize = 50, Tournament8ThirdPlaceCupsPrize = 1;
    // First and second coins equal those of the 8-player tournament; the third-place coins and all
    // the cups differ.
    static constexpr int TournamentVIPFirstPlaceCoinsPrize = 300, TournamentVIPFirstPlaceCupsPrize = 14;
    static constexpr int TournamentVIPSecondPlaceCoinsPrize = 250, TournamentVIPSecondPlaceCupsPrize = 4;
    static constexpr int TournamentVIPThirdPlaceCoinsPrize = 100, TournamentVIPThirdPlaceCupsPrize = 2;

    // The prize of a place (1-3, or 1-2 for the 16- and 32-player tournaments); 0 for any other place.
    int GetBattleRoyale40CoinsPrize(int place) const;
    int GetBattleRoyale40CupsPrize(int place) const;
    int GetBattleRoyale20CoinsPrize(int place) const;
    int GetBattleRoyale20CupsPrize(int place) const;
    int GetBattleRoyale10CoinsPrize(int place) const;
    int GetBattleRoyale10CupsPrize(int place) const;
    int GetBattleRoyaleVIPCoinsPrize(int place) const;
    int GetBattleRoyaleVIPCupsPrize(int place) const;
    int GetTournament8CoinsPrize(int place) const;
    int GetTournament8CupsPrize(int place) const;
    int GetTournamentVIPCoinsPrize(int place) const;
    int GetTournamentVIPCupsPrize(int place) const;
    int GetTournament32CoinsPrize(int place) const;
    int GetTournament32CupsPrize(int place) const;
    int GetTournament16CoinsPrize(int place) const;
    int GetTournament16CupsPrize(int place) const;
};

}  // namespace vq
