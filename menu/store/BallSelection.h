#pragma once
// Which ball the player throws: `SelectedBallId` of the profile, chosen only among the balls the player owns (a
// free ball, or one in `OwnedBalls`). The store's ball cards select through here; the profile tab's ball
// collection marks its cells by its own rule (its first ball always counts as owned) and selects only those.

#include "app/profile/Player.h"
#include "app/records/BallConfig.h"

namespace vq::store {

class BallSelection {
public:
    /// The catalogue's ball of this id, or none.
    static const BallSO* Find(const BallConfig& balls, int id);
    /// The ball is free or in the owned list.
    static bool Owns(const Player& player, const BallSO& ball);
    /// Makes the ball of `id` the one thrown when the player owns it; false (nothing changed) when the id names no
    /// ball of the catalogue or the ball is not owned. The caller saves.
    static bool Select(Player& player, const BallConfig& balls, int id);
};

}  // namespace vq::store
