// How the match screen differs between game types: one row a type. A new game type adds its row here (and,
// where its screen needs a set-up of its own, a set-up function of GameView).

#include <map>

#include "match/models/GameModel.h"
#include "match_view/game/GameView.h"

namespace vq {

const GameView::Look& GameView::LookOf(vq::GameType type) {
    using T = vq::GameType;
    static const Look duel{.vibratesOnTurn = true};
    static const Look plain{};
    static const std::map<T, Look> looks = {
        {T::OneVsOne, duel},
        {T::Tournament, duel},
        {T::Blitz, {.holeMultipliers = true, .vibratesOnTurn = true, .firstTieBreakMarker = 2}},
        {T::OneVsOneCasual, {.firstTieBreakMarker = 3}},
        {T::BattleRoyale, {.battleRoyale = true}},
        {T::FriendGame, {.hostDealsColours = true}},
        {T::LocalGame, plain},
        {T::PracticeMode, {.oneSide = true, .setUpOneSide = &GameView::SetUpPractice}},
        {T::Tutorial, {.oneSide = true, .setUpOneSide = &GameView::SetUpTutorial}},
        {T::DailyChallenge, {.oneSide = true}},
    };
    const auto it = looks.find(type);
    return it != looks.end() ? it->second : plain;
}

const GameView::Look& GameView::ModelLook() const { return LookOf(gameModel ? gameModel->GameType : HubGameType()); }

}  // namespace vq
