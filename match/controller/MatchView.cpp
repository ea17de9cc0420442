/*
 * Sets up the model's magic limits and opening ball counts for one or two sides.
 */
#include "match/controller/MatchView.h"

#include "match/models/GameModel.h"

namespace vq {

void MatchView::ApplyModel(GameModel* model) {
    gameModel = model;
    if (!model) return;
    model->ApplySpecialMagicLimit(model->Player(0));
    const int balls = model->OpeningBalls();
    // With a single side there is no Player(1) to touch, so the set-up ends here.
    if (model->Players.size() < 2) {
        if (balls > 0) model->Player(0).SetBallsLeft(balls);
        return;
    }
    if (balls > 0) {
        model->Player(0).SetBallsLeft(balls);
        model->Player(1).SetBallsLeft(balls);
    }
    model->ApplySpecialMagicLimit(model->Player(1));
}

}  // namespace vq
