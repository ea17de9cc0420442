/*
 * Scans the catalogue for a ball, the first match winning, and writes the selected id only after
 * both the lookup and the ownership check pass.
 */
#include "menu/store/BallSelection.h"

#include <algorithm>

namespace vq::store {

const BallSO* BallSelection::Find(const BallConfig& balls, int id) {
    for (const BallSO& b : balls.Balls)
        if (b.Id() == id) return &b;
    return nullptr;
}

bool BallSelection::Owns(const Player& player, const BallSO& ball) {
    if (ball.IsFree()) return true;
    const auto& owned = player.OwnedBalls;
    // A profile with no owned list owns just the free balls.
    return owned && std::find(owned->begin(), owned->end(), ball.Id()) != owned->end();
}

bool BallSelection::Select(Player& player, const BallConfig& balls, int id) {
    const BallSO* ball = Find(balls, id);
    if (!ball || !Owns(player, *ball)) return false;
    player.SelectedBallId = id;
    return true;
}

}  // namespace vq::store
