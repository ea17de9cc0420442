#pragma once
// The rules of one family of game types, beside the match controller. The controller keeps what every match
// has (input and the swipe, the balls, the clock, the lane's events, the turn check's order); at each point
// where game types differ it asks its mode, which the controller picks once, at the start of the scene, from the
// hub's game type (MakeMatchMode).
//
// The defaults here are the rules of a plain two-sided match (the local two-player game). A mode overrides
// only the moments where its game types differ. Adding a game type: write its mode under match/controller/modes/
// and add one line to the table in modes/MatchModes.cpp.
//
// Where a rule needs a pause (an intro, a round's announcement, the moments after the result), the mode returns a
// Script: its steps run inside the controller's own routine, on that routine's frames.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/records/Enums.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace vq {

class Ball;
class GameController;
class GameModel;
class MatchDrops;
class MatchHub;
class MatchMagics;
class MatchOpponent;
class MatchRounds;
class MatchServices;
class MatchView;
class PlayerModel;
class Player;

/// Steps a routine of the controller runs in order: each acts, then says how long the routine waits.
///
///     for (float wait; script.Next(wait);) co_await engine::WaitForSeconds{wait};
///     if (script.Stopped()) co_return;
class Script {
public:
    /// What a step asks for once it has acted.
    struct Beat {
        /// Seconds the routine waits before the next step; none: the next step runs at once.
        std::optional<float> wait;
        /// The same step runs again after the wait (a wait for a condition).
        bool repeat = false;
        /// The routine ends here.
        bool stop = false;
    };
    static Beat Go() { return {}; }
    static Beat WaitFor(float seconds) { return {seconds, false, false}; }
    static Beat RepeatAfter(float seconds) { return {seconds, true, false}; }
    static Beat Stop() { return {std::nullopt, false, true}; }

    /// Adds a step.
    Script& Step(std::function<Beat()> step);
    /// Adds a step that only acts.
    Script& Do(std::function<void()> action);
    /// Adds a wait.
    Script& Wait(float seconds);

    /// Runs the steps up to the next wait and gives its length; false when the script is over or stopped.
    bool Next(float& wait);
    /// A step ended the routine.
    bool Stopped() const { return stopped_; }

private:
    std::vector<std::function<Beat()>> steps_;
    std::size_t next_ = 0;
    bool stopped_ = false;
};

class MatchMode {
public:
    explicit MatchMode(GameController& controller) : c(controller) {}
    virtual ~MatchMode() = default;
    MatchMode(const MatchMode&) = delete;
    MatchMode& operator=(const MatchMode&) = delete;

    // Set-up ---------------------------------------------------------------------------------------------
    /// The scene's theme music plays.
    virtual bool PlaysThemeMusic() const { return true; }
    /// The hub handed over a world-tour game (its day's entry and the opponent's strength rotation).
    virtual void OnWorldTourGame(Player& player1) {}
    /// Opens the match: the intro, or the mode's first popup.
    virtual void OpenMatch();
    /// The intro before the first turn, run by the controller's intro routine.
    virtual Script Intro();
    /// The match counts in the player's games played.
    virtual bool CountsAsGamePlayed() const { return true; }
    /// The profile's counters of this game type, and an ad loaded for the end.
    virtual void RecordMatchStart(Player& player1) {}

    // Throwing -------------------------------------------------------------------------------------------
    /// A swipe of the local side may throw now.
    virtual bool AcceptsSwipe() const { return true; }
    /// An accepted swipe, before the throw.
    virtual void OnSwipe() {}
    /// Throws for the mover: the main ball, or an extra ball while throws are unlimited. False when nothing was
    /// thrown (off the lane, a ball still in play).
    virtual bool Throw(engine::Vector3 dir, bool showTrail);
    /// The main ball leaves the start.
    virtual void OnMainBallLaunch(engine::Vector3 dir, bool showTrail) {}

    // The turn check, in the order it asks -----------------------------------------------------------------
    /// True when the mode runs the turn check its own way (and the check ends here).
    virtual bool TakesOverTurnCheck() { return false; }
    /// The mover's special magic outlives the end of a throw.
    virtual bool KeepsSpecialMagic(const PlayerModel& mover) const { return false; }
    /// True when a turn out of balls or time stays open (the check ends here).
    virtual bool HoldsEndedTurn() { return false; }
    /// The pause after a turn ended, and what crosses to the other device then; may set the next mover.
    virtual Script TurnEnds(int& nextMover);
    /// True when the turn that just ended was the match's last (the mode has ended the match).
    virtual bool FinalTurnEnded() { return false; }
    /// The round's rules once a turn ended: the round count, the round limit, the next round's set-up. Sets
    /// `decided` when the match was decided.
    virtual Script RoundEnds(bool& decided);
    /// Before the turn passes (the computer's reaction, the best move on record).
    virtual void BeforeTurnChange() {}
    /// Passes the turn.
    virtual void ChangeTurn(int nextMover);
    /// The drops and tubes for the mover's next throw; `turnSwitched` when the turn has just changed.
    virtual void PrepareThrow(bool turnSwitched);

    // Rounds and the clock -------------------------------------------------------------------------------
    /// Number of turns each side plays before the scores are compared.
    virtual int RoundLimit() const { return 4; }
    /// The whole second of the clock at which the clock's sound starts for a human mover.
    virtual int TimerSoundSecond() const { return 10; }
    /// Every frame of the clock with its whole second.
    virtual void OnClockSecond(int second) {}
    /// The clock ran out, before the balls in play are looked at.
    virtual void OnTimeUp() {}
    /// The clock ran out and no ball is in play.
    virtual void TimeUp();

    // Balls and scoring ----------------------------------------------------------------------------------
    /// The mode ends every ball's run itself (BallEnded), in place of scoring and turns.
    virtual bool OwnsBallEnds() const { return false; }
    virtual void BallEnded(bool isHit, int holeId) {}
    /// A ball's run ended (caught, missed or cleaned).
    virtual void OnBallRunEnded() {}
    /// Extra balls score as special hits (no throw history, no sticker).
    virtual bool ExtraBallsScoreAsSpecial() const { return true; }
    /// A hole was hit by the mover's turn.
    virtual void OnHit(int holeId) {}
    /// A prize drop was taken in the hole.
    virtual void OnPrizeTaken(int holeId) {}
    /// A multiplier hole was hit.
    virtual void OnMultiplierHit(int holeId) {}
    /// A coloured hole goes back to plain once it scored.
    virtual bool ResetsHoleColour() const { return true; }
    /// Points were added to a side.
    virtual void OnPointsScored(int points) {}
    /// The sides have an attack magic.
    virtual bool HasAttackMagic() const { return true; }
    /// The sides play against the computer (its emotes, reactions and the player's records).
    virtual bool HasBotOpponent() const { return false; }

    // Leaving and the end --------------------------------------------------------------------------------
    /// What follows the result sequence's start; the controller loads the menu after it unless it stops.
    virtual Script AfterResults(bool isOpponentSurrender);
    /// The app lost (true) or regained the focus.
    virtual void OnFocus(bool isPause);
    /// The player gives up: the records and messages of the game type, before the menu loads.
    virtual void OnSurrender(Player& player1) {}
    /// The scene is left for the menu.
    virtual void OnLeave() {}
    /// The app quits during the match.
    virtual void OnQuit() {}
    /// True when play goes on after an interstitial ad closes (instead of the menu loading).
    virtual bool ResumesAfterAd() const { return false; }
    /// The mode's own subscriptions: made when the scene starts (true), removed when it is destroyed.
    virtual void Listen(bool on) {}

protected:
    // The controller's parts a mode plays with.
    GameModel& Model() const;
    MatchHub& Hub() const;
    MatchServices& Services() const;
    MatchView& View() const;
    MatchDrops& Drops() const;
    MatchMagics& Magics() const;
    MatchOpponent& Opponent() const;
    MatchRounds& Rounds() const;
    void StopTimerSound() const;
    void StopAllAndLoadMenu() const;
    void LaunchBall(vq::Ball* b, bool showTrail) const;
    void DestroyExtraBalls() const;
    bool AnyBallInPlay() const;
    /// Starts the result sequence.
    void StartSetWinner() const;
    /// Throws the main ball (one of the mover's balls); false when it cannot go.
    bool ThrowMainBall(engine::Vector3 dir, bool showTrail);
    /// Throws an extra ball from the start; the main ball waits hidden. False off the lane.
    bool ThrowExtraBall(engine::Vector3 dir, bool showTrail);
    /// The tubes' effects: an armed tube comes into force for the next throw, and ends with it or the turn.
    void ApplyTubes(bool turnSwitched);
    /// An interstitial ad from the controller, whose close raises the controller's ad callback.
    void ShowInterstitial() const;

    GameController& c;
};

/// The mode of a game type (a plain two-sided match for a type no mode claims).
std::unique_ptr<MatchMode> MakeMatchMode(vq::GameType type, GameController& controller);

}  // namespace vq
