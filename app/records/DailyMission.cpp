/*
 * Builds a daily mission from its type and a difficulty of 0 to 3. The difficulty picks the prize
 * and, for some types, a row of candidate limits or the bounds of a random draw. The limit is set
 * before the description, because the text quotes it.
 */
#include "app/records/DailyMission.h"

#include <stdexcept>
#include <string>

#include "engine/core/Random.h"

namespace vq {
namespace {

constexpr int Prizes[4] = {20, 30, 40, 50};
// One row per difficulty, holding two candidate limits rather than the ends of a range.
constexpr int PointsLimits[4][2] = {{1000, 1200}, {1200, 1500}, {1500, 1700}, {1500, 1700}};
constexpr int ScoreMoreLimits[4][2] = {{300, 400}, {500, 600}, {500, 600}, {700, 900}};

/// Random whole number from a to b, both included.
int Between(int a, int b) { return engine::Random::Range(a, b + 1); }

}  // namespace

DailyMission::DailyMission(DailyMissionsType missionType, int difficultLevel) : MissionType(missionType) {
    // Checked before any table is read, since the difficulty is then used directly as an index.
    if (difficultLevel < 0 || difficultLevel > 3) throw std::out_of_range("DailyMission: difficulty must be 0 to 3");
    const int d = difficultLevel;
    Prize = Prizes[d];
    // Gives the mission an empty list of its own; the default constructor leaves the list null.
    CharactersPlayed = NewList<int>();
    switch (missionType) {
        case DailyMissionsType::Wins:
            // Both ends count, so difficulty 2 draws 6, 7 or 8 wins.
            Limit = Between(d + 4, d + 6);
            Name = "WIN";
            Discription = "WIN " + std::to_string(Limit) + " MATCHES";
            break;
        case DailyMissionsType::Points:
            // The upper bound is excluded, so the index is 0 or 1: at difficulty 0 the limit is
            // 1000 or 1200, nothing between.
            Limit = PointsLimits[d][engine::Random::Range(0, 2)];
            Name = "POINTS";
            Discription = "GET " + std::to_string(Limit) + " POINTS IN 1VS1 MATCH";
            break;
        case DailyMissionsType::Characters:
            // Difficulties 0 to 3 give 2, 3, 4 and 4 characters.
            Limit = d < 2 ? d + 2 : 4;
            Name = "CHARACTERS";
            Discription = "WIN WITH " + std::to_string(Limit) + " DIFFERENT CHARACTERS";
            break;
        case DailyMissionsType::ScoreMoreOpponent:
            Limit = ScoreMoreLimits[d][engine::Random::Range(0, 2)];
            Name = "SCORE MORE THAN YOUR OPPONENT";
            Discription = "WIN YOUR OPPONENT BY " + std::to_string(Limit) + " POINTS";
            break;
        case DailyMissionsType::FriendMatch:
            Limit = 1;
            Name = "FRIEND MATCH";
            Discription = "PLAY 1 FRIEND MATCH";
            break;
        case DailyMissionsType::TestTube:
            Limit = Between(3, 4);
            Name = "TEST TUBES";
            Discription = "HIT " + std::to_string(Limit) + " TEST TUBES IN 1 MATCH";
            break;
        case DailyMissionsType::Tournament:
            Limit = Between(d, d + 1);
            Name = "TOURNAMENTS";
            Discription = "PLAY " + std::to_string(Limit) + " TOURNAMENTS";
            break;
        case DailyMissionsType::BlitzMatch:
            Limit = Between(3, 5);
            Name = "BLITZ MATCH";
            Discription = "WIN " + std::to_string(Limit) + " BLITZ MATCHES";
            break;
        default: break;  // an unknown type keeps limit 0 and no texts
    }
}

}  // namespace vq
