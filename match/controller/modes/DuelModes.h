#pragma once
// The matches against the computer: the 1v1 (with its world-tour games), the casual 1v1 and the tournament's
// matches share the computer's reactions at turn ends, its emotes on the clock and the player's records when
// giving up. Blitz plays against the computer too (BlitzMode).

#include "match/controller/MatchMode.h"

namespace vq {

class ComputerDuelMode : public MatchMode {
public:
    /// `isRankedDuel`: the 1v1 and Blitz, which keep the win streak, load an ad every third game and let a
    /// trailing computer give up on the clock.
    ComputerDuelMode(GameController& controller, bool isRankedDuel) : MatchMode(controller), isRankedDuel_(isRankedDuel) {}

    void RecordMatchStart(Player& player1) override;
    void BeforeTurnChange() override;
    void OnClockSecond(int second) override;
    bool HasBotOpponent() const override { return true; }
    /// The reward popup follows the result sequence.
    Script AfterResults(bool isOpponentSurrender) override;
    void OnSurrender(Player& player1) override;

private:
    bool isRankedDuel_;
};

/// The 1v1 against the computer, and its world-tour games.
class DuelMode : public ComputerDuelMode {
public:
    explicit DuelMode(GameController& controller) : ComputerDuelMode(controller, true) {}
    void OnWorldTourGame(Player& player1) override;
    void OnHit(int holeId) override;
};

/// The casual 1v1: three rounds of short turns, a stronger computer every sixth game.
class CasualMode : public ComputerDuelMode {
public:
    explicit CasualMode(GameController& controller) : ComputerDuelMode(controller, false) {}
    void RecordMatchStart(Player& player1) override;
    int RoundLimit() const override { return 3; }
    int TimerSoundSecond() const override { return 5; }
};

/// A tournament's match: its round's counters, the tournament left when giving up, an ad after a round won.
class TournamentMode : public ComputerDuelMode {
public:
    explicit TournamentMode(GameController& controller) : ComputerDuelMode(controller, false) {}
    void RecordMatchStart(Player& player1) override;
    Script AfterResults(bool isOpponentSurrender) override;
    void OnSurrender(Player& player1) override;
};

}  // namespace vq
