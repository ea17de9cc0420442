// How the end of a match differs between game types: one row a type. A new game type adds its row here (and,
// where it keeps records of its own, their functions in GameViewResults).

#include <algorithm>
#include <map>

#include "match_view/results/GameViewResults.h"

namespace vq {

const GameViewResults::Rules& GameViewResults::RulesOf(GameType type) {
    using T = GameType;
    using M = DailyMissionsType;
    using R = GameViewResults;
    static const Rules none{};
    static const std::map<T, Rules> rules = {
        {T::OneVsOne,
         {.ranked = true, .winStreak = true, .missions = {M::Wins, M::Points, M::Characters, M::ScoreMoreOpponent},
          .adCounter = &Player::GamesPlayedToAd, .adDue = 3, .onWin = &R::WorldTourWin, .onLoss = &R::WorldTourLoss}},
        {T::Blitz,
         {.ranked = true, .winStreak = true, .missions = {M::Wins, M::Characters, M::ScoreMoreOpponent, M::BlitzMatch},
          .adCounter = &Player::GamesPlayedToAd, .adDue = 3}},
        {T::OneVsOneCasual,
         {.ranked = true, .adCounter = &Player::GamesPlayedToAdCasual, .adDue = 2,
          .popup = &R::EndGamePopupCasual, .onWin = &R::CasualWin}},
        {T::Tournament,
         {.ranked = true, .missions = {M::Wins, M::Characters, M::ScoreMoreOpponent, M::Tournament},
          .onWin = &R::TournamentWin, .onLoss = &R::TournamentLoss}},
        {T::BattleRoyale,
         {.ranked = true, .battleRoyale = true, .popup = &R::EndGamePopupBattleRoyale, .onWin = &R::BattleRoyaleWin}},
        {T::FriendGame, {.friendBanner = true, .missions = {M::FriendMatch}}},
        {T::LocalGame, {.ownSideTrophies = true}},
        {T::PracticeMode, {.bannerOnly = true}},
    };
    const auto it = rules.find(type);
    // The tutorial and the daily challenge end without a result of two sides.
    return it != rules.end() ? it->second : none;
}

const GameViewResults::Rules& GameViewResults::ModelRules() const { return RulesOf(gameModel->GameType); }

bool GameViewResults::Advances(DailyMissionsType mission) const {
    const std::vector<DailyMissionsType>& kinds = ModelRules().missions;
    return std::find(kinds.begin(), kinds.end(), mission) != kinds.end();
}

}  // namespace vq
