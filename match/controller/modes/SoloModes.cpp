#include "match/controller/modes/SoloModes.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "match/controller/GameController.h"
#include "platform/time/DateTime.h"

namespace vq {

// Practice -----------------------------------------------------------------------------------------------

bool PracticeMode::Throw(engine::Vector3 dir, bool showTrail) { return ThrowExtraBall(dir, showTrail); }

bool PracticeMode::TakesOverTurnCheck() {
    // A ball that was still rolling when the clock ran out ends the practice with its run.
    if (!c.isTimerEnabled && !Model().IsGameFinished && !AnyBallInPlay()) FinishPractice();
    return true;
}

void PracticeMode::TimeUp() { FinishPractice(); }

void PracticeMode::FinishPractice() {
    GameModel& m = Model();
    StopTimerSound();
    c.isWaitState = true;
    m.IsGameFinished = true;
    m.Player(0).IsWin = true;
    StartSetWinner();
}

// The tutorial -------------------------------------------------------------------------------------------

void TutorialMode::OpenMatch() {
    View().ApplyModel(&Model());
    View().OpenTutorialPopup(true);
    c.isWaitState = true;
    c.Invoke("StartTutorial", 3.0f);
}

bool TutorialMode::Throw(engine::Vector3 dir, bool showTrail) {
    // A swipe that throws nothing leaves the step waiting.
    if (!MatchMode::Throw(dir, showTrail)) return false;
    Rounds().OnTutorialThrow();
    return true;
}

bool TutorialMode::TakesOverTurnCheck() {
    Rounds().TutorialTurnCheck();
    return true;
}

// The daily challenge ------------------------------------------------------------------------------------

void DailyChallengeMode::OpenMatch() {
    GameModel& m = Model();
    m.DailyChallangeWinHoleId = engine::Random::Range(0, 5);
    View().ApplyModel(&m);
    View().OpenDailyChallengePopup(0);
    c.isWaitState = true;
    Hub().Player1().DailyChallengeTime = platform::DateTime::Now();
    Hub().SaveProfileData();
}

void DailyChallengeMode::Play() {
    GameModel& m = Model();
    if (playing_ || closed_ || m.DailyChallageTrys >= 2 || m.DailyChallageWin > 0) return;
    playing_ = true;
    Services().PlaySFX("Click");
    View().CloseDailyChallengePopup();
    c.timer = static_cast<float>(m.RoundTime);
    c.isTimerEnabled = true;
    View().SetDailyChallengeHole();
    m.Player(0).SetBallsLeft(1);
    // The ball handed out starts with its two cleaner passes, whatever the last try left of them.
    if (c.ball) c.ball->Counter = 2;
    c.firstPressPos = engine::Vector3::zero();
    c.isWaitState = false;
    if (c.ball) c.ApplyBallTheme(c.ball.get(), 0);
}

void DailyChallengeMode::TimeUp() {
    Services().PlaySFX("TimeIsUp");
    EndTry(false, -1);
}

void DailyChallengeMode::BallEnded(bool isHit, int holeId) {
    if (c.ball) c.ball->ResetBall(c.StartPos);
    EndTry(isHit, holeId);
}

void DailyChallengeMode::EndTry(bool isHit, int holeId) {
    // A ball or a clock that ends a try already over changes nothing.
    if (!playing_) return;
    playing_ = false;
    GameModel& m = Model();
    StopTimerSound();
    c.isWaitState = true;
    // The clock stops with the try, so it cannot end the next one before it starts.
    c.isTimerEnabled = false;
    ++m.DailyChallageTrys;
    if (isHit && holeId == m.DailyChallangeWinHoleId) {
        static constexpr int prizes[] = {40, 60, 80, 100};
        m.DailyChallageWin += prizes[engine::Random::Range(0, 4)];
    }
    if (m.DailyChallageWin > 0)
        View().OpenDailyChallengePopup(4);
    else
        View().OpenDailyChallengePopup(m.DailyChallageTrys == 1 ? 1 : 3);
}

void DailyChallengeMode::Close() {
    GameModel& m = Model();
    if (closed_ || playing_ || m.DailyChallageTrys == 0) return;
    closed_ = true;
    Services().StopAllSounds();
    Services().PlaySFX("Click");
    if (m.DailyChallageWin > 0) {
        Hub().Player1().Coins += m.DailyChallageWin;
        Hub().SaveProfileData();
    }
    View().ReleaseMagicAnimations();
    engine::SceneManager::LoadScene(GameController::MenuScene);
}

}  // namespace vq
