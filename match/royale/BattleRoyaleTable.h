#pragma once
// The battle royale's ranking table as the rules keep it: every participant of the line-up with its total,
// the computer participants' round scores rolled from the bound tables and revealed in steps while the round
// runs, the ranking, and the rows that go out at each round's end. It lives on the match controller's object
// and steps the reveals every frame; the match screen draws it and listens to its events.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/records/BattleRoyale.h"
#include "app/records/BattleRoyalePlayerModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "match/royale/BattleRoyaleBotScoreSettings.h"

namespace vq {

class BattleRoyaleTable : public engine::Component {
public:
    using Rows = std::vector<std::shared_ptr<BattleRoyalePlayerModel>>;

    /// How a row's round score arrives: in equal steps while the round runs.
    struct Reveal {
        /// Reveal time of the current round, seconds.
        int roundTime = 0;
        /// The reveal runs (bots only; the player's row is given one that never runs).
        bool isRoundActive = false;
        float timeLeft = 0;
        /// Mean time between steps.
        float timeStep = 0;
        /// Points per step, a multiple of 10.
        int scoreStep = 0;
        /// Time to the next step.
        float currentTimeStep = 0;
        /// The total the row will have at the end of the round.
        int currentScore = 0;
    };
    /// Steps of a round's reveal.
    static constexpr int stepsCount = 15;

    /// Raised whenever a row's score changed (at most once a frame).
    engine::Event<> ScoreUpdated;
    /// Raised for each row that goes out at a round's end, with the delay of its stamp in seconds.
    engine::Event<BattleRoyalePlayerModel*, float> RowEliminated;

    /// Why a hand-over line-up cannot be played (a size other than 10, 20 or 40, a row count that differs from
    /// it, a missing row, not exactly one row of the player); empty when it can.
    static std::string CheckLineUp(const vq::BattleRoyale& lineUp);

    /// Takes the line-up's rows in list order, at positions 1, 2, ..., with the settings of its size.
    void Init(const Rows& rows, BattleRoyaleBotScoreSettings settings);

    /// The rows in ranking order (the order of the last Rank).
    const Rows& Players() const { return rows_; }
    Rows& Players() { return rows_; }
    const BattleRoyaleBotScoreSettings& Settings() const { return settings_; }
    const Reveal& RevealOf(const BattleRoyalePlayerModel* row) const;
    /// The player's row; null before Init.
    BattleRoyalePlayerModel* PlayerRow() const;

    /// Round start: rolls the round score of every bot still in the game (rows in a shuffled order, one bound
    /// slot each) and starts every remaining row's reveal over `roundTime` seconds.
    void SetBotRound(int round, int roundTime);
    /// Starts a row's reveal of its CurrentRoundScore over `time` seconds less 2, in 15 steps of a multiple of 10
    /// (the player's row is given one that never runs).
    void SetRoundTime(BattleRoyalePlayerModel& row, int time);
    /// The player's points of a hole (negative for a bomb); the total never falls below 0.
    void AddPlayerScore(int points);
    /// Sorts by total, highest first (equal totals keep their order) and numbers the places from 1.
    void Rank();
    /// Round end: completes any reveal still running, ranks, and eliminates every row from index N - s on, s
    /// being the eliminations of all rounds before `round` (the round the match has just entered; at the end of
    /// the last round no further rows go out). True when the player's row is in that zone.
    bool CheckElimination(int round);

    /// Eliminations of all rounds before `round` (1 to 4).
    int EliminatedBefore(int round) const;
    /// Eliminations at the end of `round`.
    int EliminatedIn(int round) const;
    /// First index of the rows that would go out at the end of `round` (N - s - e).
    int ZoneStart(int round) const;
    /// Index of the row that carries the elimination line in `round`: the zone's first row in rounds 1 to 3;
    /// -1 in the last round.
    int RedLineIndex(int round) const;
    /// The player's place from 1; 0 before Init.
    int PlayerPosition() const;

    /// Steps the reveals by the frame time.
    void Update() override;
    /// Steps the reveals by `dt` seconds.
    void Step(float dt);

private:
    Reveal& MutableReveal(const BattleRoyalePlayerModel* row);
    void FinishReveals();

    Rows rows_;
    std::map<const BattleRoyalePlayerModel*, Reveal> reveals_;
    BattleRoyaleBotScoreSettings settings_{0, 0, BattleRoyaleBotTables{}};
    /// When the reveal steps fall; apart from the rules' stream, which rolls the scores.
    engine::SystemRandom stepTimes_{29};
};

}  // namespace vq
