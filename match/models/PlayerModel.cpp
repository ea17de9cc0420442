/*
 * Stores the state of one side of a match and tells observers about real changes only. Every
 * setter drops a repeated value; the two charge setters also compare the new value with the limit
 * in the player record.
 */
#include "match/models/PlayerModel.h"
#include "match/models/SetObserved.h"

#include "framework/random/RandomExtensions.h"

namespace vq {

PlayerModel::PlayerModel(vq::Player* player, int id, bool isTurn, bool isBot) : Player(player) {
    SetId(id);
    SetBallsLeft(7);
    SetIsMoveTurn(isTurn);
    SetIsBot(isBot);
    if (isBot) {
        // The second numbers add up to 100, so each is the percent chance of its budget of 0 to 8.
        EmotionsLeftTotal = PercentBag::Pick({{0, 30}, {1, 15}, {2, 10}, {3, 15}, {4, 10}, {5, 10}, {6, 5}, {7, 3}, {8, 2}});
        EmotionsLeftInRound = 2;
    }
}

void PlayerModel::SetIsMoveTurn(bool v) { SetObserved(*this, isMoveTurn, v); }
void PlayerModel::SetIsBot(bool v) { SetObserved(*this, isBot, v); }
void PlayerModel::SetId(int v) { SetObserved(*this, id, v); }
void PlayerModel::SetScore(int v) { SetObserved(*this, score, v); }
void PlayerModel::SetBallsLeft(int v) { SetObserved(*this, ballsLeft, v); }

void PlayerModel::SetAttackPoints(int v) {
    if (attackPoints == v) return;
    attackPoints = v;
    // Set ahead of SetChanged, so an observer woken by the new points already sees the flag;
    // lowering the points later does not clear it here.
    if (attackPoints == Player->AttackMagicLimit) IsAttackMagicActive = true;
    SetChanged();
}

void PlayerModel::SetSpecialPoints(int v) {
    if (specialPoints == v) return;
    specialPoints = v;
    if (specialPoints == Player->SpecialMagicLimit) IsSpecialMagicActive = true;
    SetChanged();
}

}  // namespace vq
