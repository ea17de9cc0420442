#pragma once
// The battle royale: the local player against a table of computer participants over four rounds of one turn
// each, announced round by round, with the round effects on the clock (the storm, then round 4's earthquake,
// drops and unlimited throws), an ad break before the last round and the table's ranking at the end.

#include "match/controller/MatchMode.h"

namespace vq {

class BattleRoyaleMode : public MatchMode {
public:
    explicit BattleRoyaleMode(GameController& controller) : MatchMode(controller) {}

    bool PlaysThemeMusic() const override { return false; }
    Script Intro() override;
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

private:
    void EndBattleRoyale();
};

}  // namespace vq
