#pragma once
// One headless match on the lane of "GameScene" with scripted throws on both sides, on the virtual clock: what
// the match simulator plays and the replay tests compare. With the same seed a match replays identically.

#include <vector>

#include "app/records/Enums.h"

namespace vq::scenes {

struct SimulatedMatch {
    vq::GameType type{};
    bool finished = false;
    int rounds = 0, turns = 0;
    std::vector<int> scores;
    std::vector<std::vector<int>> histories;
    /// The winning side; -1 when the match has no result.
    int winner = -1;
    /// Battle royale: the line-up's size, the player's place in the table and the round the player went out
    /// in (0 when the player played to the end).
    int players = 0, place = 0, eliminatedInRound = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    /// Wall time of each frame in microseconds.
    std::vector<double> frameMicros;

    /// Same result (the timings aside).
    bool operator==(const SimulatedMatch& o) const {
        return finished == o.finished && rounds == o.rounds && turns == o.turns && scores == o.scores &&
               histories == o.histories && winner == o.winner && players == o.players && place == o.place &&
               eliminatedInRound == o.eliminatedInRound;
    }
};

/// Plays a match of the type with the seed until it has a result, or for an hour of game time; a battle royale
/// with a line-up of `battleRoyalePlayers` (10, 20 or 40).
SimulatedMatch PlaySimulatedMatch(vq::GameType type, int seed, int battleRoyalePlayers = 10);

}  // namespace vq::scenes
