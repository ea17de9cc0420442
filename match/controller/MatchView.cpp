#include "match/controller/MatchView.h"

#include "match/models/GameModel.h"

namespace vq {

void MatchView::ApplyModel(GameModel* model) {
    gameModel = model;
    if (!model) return;
    auto limit = [model](PlayerModel& side) {
        vq::Player& p = *side.Player;
        p.SpecialMagicLimit = model->GameType == vq::GameType::Blitz ? p.BlitzSpecialMagicLimit : p.CommonSpecialMagicLimit;
    };
    limit(model->Player(0));
    if (model->Players.size() < 2) {
        if (model->GameType == vq::GameType::DailyChallenge) model->Player(0).SetBallsLeft(1);
        return;
    }
    int balls = 0;
    switch (model->GameType) {
        case vq::GameType::Blitz: balls = 20; break;
        case vq::GameType::OneVsOneCasual: balls = 5; break;
        case vq::GameType::BattleRoyale: balls = 17; break;
        default: break;
    }
    if (balls > 0) {
        model->Player(0).SetBallsLeft(balls);
        model->Player(1).SetBallsLeft(balls);
    }
    limit(model->Player(1));
}

}  // namespace vq
