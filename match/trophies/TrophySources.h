#pragma once
// What the trophy rules read besides the match itself: the local profile, the authored character and ball
// tables and the running competitions. Every pointer may be none; a rule whose input is missing counts nothing.

#include <vector>

#include "app/profile/Player.h"
#include "app/profile/Tournament.h"
#include "app/records/BallSO.h"
#include "app/records/BattleRoyale.h"
#include "app/records/Character.h"

namespace vq {

class MatchHub;

struct TrophySources {
    /// The local player's profile, where every count lives.
    Player* profile = nullptr;
    const std::vector<Character>* characters = nullptr;
    const std::vector<BallSO>* balls = nullptr;
    const vq::Tournament* tournament = nullptr;
    const vq::BattleRoyale* battleRoyale = nullptr;

    /// The application hub's profile, tables and competitions (all none without a hub).
    static TrophySources FromApplication();
    /// A match hub's records, with the ball table the hub does not carry.
    static TrophySources FromMatch(MatchHub& hub, const std::vector<BallSO>* balls);
};

}  // namespace vq
