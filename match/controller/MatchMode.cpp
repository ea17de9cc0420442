/*
 * Supplies the step runner for timed sequences and the default rules of a match between two sides.
 * Sequences are built as a Script first and acted out later, when a controller routine calls Next,
 * so a mode must outlive the scripts it returns. A mode holds no match state of its own here: it
 * reads and changes the controller's balls, flags and model through the reference c. A throw
 * launches a ball; the turn check then uses the turn and round rules before drops and tubes are
 * prepared for the next throw.
 */
#include "match/controller/MatchMode.h"

#include <cmath>

#include "match/controller/GameController.h"

namespace vq {

// Script -------------------------------------------------------------------------------------------------

Script& Script::Step(std::function<Beat()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::Do(std::function<void()> action) {
    return Step([action = std::move(action)] {
        action();
        return Go();
    });
}

Script& Script::Wait(float seconds) {
    return Step([seconds] { return WaitFor(seconds); });
}

// Steps without a wait run back to back within one call. With Do, Wait(1), Do, the first call acts
// and returns true with wait = 1; the second acts and returns false, leaving wait untouched.
bool Script::Next(float& wait) {
    while (!stopped_ && next_ < steps_.size()) {
        const Beat beat = steps_[next_]();
        if (beat.stop) {
            stopped_ = true;
            return false;
        }
        // The index moves before the wait is returned, so the next call resumes at the following
        // step. A repeating step needs a wait, or this loop would spin on it without giving the
        // frame back.
        if (!beat.repeat) ++next_;
        if (beat.wait) {
            wait = *beat.wait;
            return true;
        }
    }
    return false;
}

// The controller's parts ---------------------------------------------------------------------------------

GameModel& MatchMode::Model() const { return *c.gameModel; }
// The hub pointer is dereferenced directly, so it must be set before a mode asks for it.
MatchHub& MatchMode::Hub() const { return *c.hub; }
MatchServices& MatchMode::Services() const { return c.Services(); }
MatchView& MatchMode::View() const { return c.View(); }
MatchDrops& MatchMode::Drops() const { return c.Drops(); }
MatchMagics& MatchMode::Magics() const { return c.Magics(); }
MatchOpponent& MatchMode::Opponent() const { return c.Opponent(); }
MatchRounds& MatchMode::Rounds() const { return c.Rounds(); }
void MatchMode::StopTimerSound() const { c.StopTimerSound(); }
void MatchMode::StopAllAndLoadMenu() const { c.StopAllAndLoadMenu(); }
void MatchMode::LaunchBall(vq::Ball* b, bool showTrail) const { c.LaunchBall(b, showTrail); }
void MatchMode::DestroyExtraBalls() const { c.DestroyExtraBalls(); }
bool MatchMode::AnyBallInPlay() const { return c.AnyBallInPlay(); }
void MatchMode::StartSetWinner() const { c.StartCoroutine(c.SetWinner(false)); }

void MatchMode::ShowInterstitial() const {
    engine::Ref<GameController> self(&c);
    // The ad may close after the controller is gone, so the callback holds a Ref and looks it up
    // again.
    Services().ShowInterstitial([self] {
        if (GameController* g = self.get()) g->adCallBack.Invoke();
    });
}

// A plain two-sided match --------------------------------------------------------------------------------

void MatchMode::OpenMatch() { c.StartCoroutine(c.WaitStateActive()); }

Script MatchMode::Intro() {
    Script s;
    s.Do([this] { c.StartCheckTurn(0); });
    s.Wait(1.0f);
    return s;
}

bool MatchMode::Throw(engine::Vector3 dir, bool showTrail) {
    return c.isUnlimitedThrows ? ThrowExtraBall(dir, showTrail) : ThrowMainBall(dir, showTrail);
}

bool MatchMode::ThrowExtraBall(engine::Vector3 dir, bool showTrail) {
    if (GameController::IsOffLane(dir)) return false;
    // The main ball is only hidden, and no ball is taken from the mover's count.
    if (c.ball) c.ball->gameObject()->SetActive(false);
    const int moverId = Model().PlayerTurnId();
    vq::Ball* extra = c.CreateExtraBall(c.BallTemplateOf(moverId));
    c.ApplyBallTheme(extra, moverId);
    LaunchBall(extra, showTrail);
    return true;
}

bool MatchMode::ThrowMainBall(engine::Vector3 dir, bool showTrail) {
    GameModel& m = Model();
    // A sideways throw of x = 3, z = 2 is refused, while x = 2, z = 2 still counts as on the lane.
    if (!c.balls.empty() || GameController::IsOffLane(dir) || !c.ball || c.ball->IsMoving) return false;
    const int moverId = m.PlayerTurnId();
    PlayerModel& mover = m.Player(moverId);
    OnMainBallLaunch(dir, showTrail);
    LaunchBall(c.ball.get(), showTrail);
    mover.SetBallsLeft(mover.BallsLeft() - 1);
    // With a count of 2, this throw and the next are mirage balls; the second brings the count to
    // 0 and restores the normal look.
    if (m.MirageBallsCount >= 1) {
        c.ball->IsMirageBall = true;
        if (--m.MirageBallsCount == 0) View().ShowNormalBalls(moverId);
    }
    // The attack belongs to the side that waits, so its id is read from there, not from the mover.
    if (c.isAttackMagicActive && m.Player(m.PlayerWaitId()).Player->AttackMagicId == 5) Magics().OnAttackFiveThrow();
    return true;
}

Script MatchMode::TurnEnds(int& nextMover) {
    Script s;
    s.Wait(0.5f);
    return s;
}

Script MatchMode::RoundEnds(bool& decided) {
    Script s;
    // The caller's flag is captured by reference and must live until the script has run. An odd
    // turn number leaves it unchanged; on an even one, emotes refill and the round advances.
    s.Do([this, &decided] {
        GameModel& m = Model();
        if (m.Turn() % 2 != 0) return;
        for (auto& p : m.Players) p->EmotionsLeftInRound = 2;
        decided = c.RoundChange();
    });
    return s;
}

void MatchMode::ChangeTurn(int nextMover) { Model().ChangeTurn(); }

void MatchMode::PrepareThrow(bool turnSwitched) {
    // Clearing comes first, since it would otherwise remove the drop just placed; tubes follow so
    // their drops survive it too.
    Drops().ClearDrops();
    Drops().SpawnDrop(&Model(), 0, false, false);
    ApplyTubes(turnSwitched);
}

void MatchMode::ApplyTubes(bool turnSwitched) {
    GameModel& m = Model();
    auto run = [&](bool& armed, bool& inForce, const std::function<void()>& start, const std::function<void()>& end) {
        if (!armed) return;
        // An armed tube starts on one call and ends on the next. If the turn switched before it
        // started, only its end action runs.
        if (inForce || turnSwitched) {
            armed = false;
            inForce = false;
            end();
        } else {
            inForce = true;
            start();
        }
    };
    run(m.IsGreenTubeActive, m.IsGreenTubeEffectActivated, [this] { View().SetGreenTubeScoreView(true); },
        [this] { View().SetGreenTubeScoreView(false); });
    run(m.IsPurpleTubeActive, m.IsPurpleTubeEffectActivated, [this] { Drops().SpawnPurpleTubeDrop(); },
        [this] { Drops().ClearMultipliers(); });
    run(m.IsYellowTubeActive, m.IsYellowTubeEffectActivated, [this] { Drops().SpawnYellowTubeDrop(); },
        [this] { Drops().ClearDrops(); });
    run(m.IsOrangeTubeActive, m.IsOrangeTubeEffectActivated, [this] { Drops().SpawnOrangeTubeDrop(); },
        [this] { Drops().ClearMultipliers(); });
}

void MatchMode::TimeUp() { c.StartCheckTurn(0); }

Script MatchMode::AfterResults(bool isOpponentSurrender) {
    Script s;
    s.Wait(5.0f);
    return s;
}

void MatchMode::OnFocus(bool isPause) {
    // The surrender comes when focus returns, not when it is lost.
    if (!isPause && !Model().IsGameFinished && !c.isAdWatched) c.OnSurrenderBtnClick();
}

}  // namespace vq
