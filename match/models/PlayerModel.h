#pragma once
// One side of a running match: score, balls left, magic charge, whose turn, throw history. Observable
// properties notify only when their value changes; plain fields change silently.

#include <vector>

#include "app/profile/Player.h"
#include "framework/observable/Observable.h"

namespace vq {

class PlayerModel : public Observable {
public:
    /// A side for the record (which must outlive the model). A computer side draws its emote budget.
    PlayerModel(vq::Player* player, int id, bool isTurn, bool isBot);

    vq::Player* Player;
    bool IsWin = false;
    // Drops of each kind already spawned in this side's current turn; cleared when the side gets the turn.
    bool IsLightningSpawned = false;
    bool IsPrizeAndBombSpawned = false;
    bool IsGreenTubeSpawned = false;
    bool IsPurpleTubeSpawned = false;
    bool IsYellowTubeSpawned = false;
    bool isOrangeTubeSpawned = false;
    /// The attack magic is fully charged and ready.
    bool IsAttackMagicActive = false;
    /// The special magic is fully charged and ready.
    bool IsSpecialMagicActive = false;
    /// The sticker for 1500 points or more was shown in this match.
    bool isStickerInsaneShowed = false;
    bool IsMagicReadySoundDelay = false;
    /// The next throw of this side shows the trail effect.
    bool isBallTrailActive = false;
    bool IsHost = false;
    /// Some turn of this side was perfect; never cleared.
    bool IsNotMissInRound = false;
    /// This side's most recently finished turn was perfect.
    bool IsNotMissInGame = false;
    /// Points of each regular ball thrown, -1 for a miss.
    std::vector<int> ThrowHistory;
    /// Holes hit in the current turn (1v1 only).
    std::vector<int> HitHolesId;
    /// Emote budget of a computer side.
    int EmotionsLeftTotal = 0;
    int EmotionsLeftInRound = 0;
    /// Points of the current turn; cleared at turn changes.
    int ScorePerRound = 0;
    /// Tube drops caught in this match.
    int TestTubesActivatedCount = 0;

    bool IsMoveTurn() const { return isMoveTurn; }
    void SetIsMoveTurn(bool v);
    bool IsBot() const { return isBot; }
    void SetIsBot(bool v);
    int Id() const { return id; }
    void SetId(int v);
    int Score() const { return score; }
    void SetScore(int v);
    int AttackPoints() const { return attackPoints; }
    /// Marks the attack magic ready when the new value equals the record's limit.
    void SetAttackPoints(int v);
    int SpecialPoints() const { return specialPoints; }
    /// Marks the special magic ready when the new value equals the record's limit.
    void SetSpecialPoints(int v);
    int BallsLeft() const { return ballsLeft; }
    void SetBallsLeft(int v);

private:
    bool isMoveTurn = false;
    bool isBot = false;
    int id = 0;
    int score = 0;
    int attackPoints = 0;
    int specialPoints = 0;
    int ballsLeft = 0;
};

}  // namespace vq
