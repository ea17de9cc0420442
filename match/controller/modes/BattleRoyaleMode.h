#pragma once
// The battle royale: the local player against a table of computer participants over four rounds of one turn
// each. Every round has its own clock, ball count and hazards (sharks in round 2 with a storm at its end, the
// cobra block in round 3, both in round 4); the lowest rows of the table go out after rounds 1 to 3 and the
// player loses at once when among them; round 4 opens with a waiting popup and a countdown, runs a phase of
// unlimited throws, drops and an earthquake on its clock, and ends with the win when the player tops the
// table. An ad break may come before the last round. A hand-over line-up that cannot be played is refused and
// the match goes back to the menu.

#include "engine/core/Routine.h"
#include "match/controller/MatchMode.h"
#include "match/royale/BattleRoyaleTable.h"

namespace vq {

class BattleRoyaleMode : public MatchMode {
public:
    explicit BattleRoyaleMode(GameController& controller) : MatchMode(controller) {}

    bool PlaysThemeMusic() const override { return false; }
    /// Builds the table from the hand-over line-up, or refuses the match.
    void OpenMatch() override;
    Script Intro() override;
    bool CountsAsGamePlayed() const override { return !refused_; }
    void RecordMatchStart(Player& player1) override;
    /// Round 4 ends only with the clock; a turn out of balls waits for the clock with a notice.
    bool HoldsEndedTurn() override;
    /// Round 4 was the last: the table is ranked.
    bool FinalTurnEnded() override;
    Script RoundEnds(bool& decided) override;
    int RoundLimit() const override { return 5; }
    void OnClockSecond(int second) override;
    void OnBallRunEnded() override;
    void OnPointsScored(int points) override;
    Script AfterResults(bool isOpponentSurrender) override;
    bool ResumesAfterAd() const override { return true; }

    /// Sets up the round the model has just entered: its clock, hazards and bot scores; keeps the best score
    /// of the round before.
    void SetupBattleRoyaleRound();
    /// Round 4's opening: the waiting popup, the countdown, then throws and the hazards.
    engine::Routine BattleRoyaleRound4Prepare();
    /// Round 4 at 66 s: the countdown to the unlimited throws, then 10 s of them.
    engine::Routine BattleRoyaleUnlimitedPrepare();

    /// The table of this match; null when the match was refused.
    BattleRoyaleTable* Table() const { return table_; }
    /// The line-up could not be played.
    bool Refused() const { return refused_; }

private:
    void EndBattleRoyale();
    /// Stores the player's score of the round as the best of the line-up's size when it is higher.
    bool KeepBestScore(int round);
    /// Rolls the bot scores of the model's round and shows the red line.
    void StartBotRound();

    BattleRoyaleTable* table_ = nullptr;
    bool refused_ = false;
};

}  // namespace vq
