#include "match/controller/modes/SoloModes.h"

#include "engine/core/Random.h"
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
    View().OpenTutorialPopup(0);
    c.isWaitState = true;
    c.Invoke("StartTutorial", 3.0f);
}

void TutorialMode::OnSwipe() { Rounds().OnTutorialSwipe(); }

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

void DailyChallengeMode::TimeUp() {
    GameModel& m = Model();
    StopTimerSound();
    c.isWaitState = true;
    ++m.DailyChallageTrys;
    if (m.DailyChallageTrys == 1)
        View().OpenDailyChallengePopup(1);
    else if (m.DailyChallageTrys == 2)
        View().OpenDailyChallengePopup(m.DailyChallageWin >= 1 ? 4 : 3);
    else
        View().OpenDailyChallengePopup(3);
}

void DailyChallengeMode::BallEnded(bool isHit, int holeId) {
    GameModel& m = Model();
    StopTimerSound();
    c.isWaitState = true;
    ++m.DailyChallageTrys;
    if (c.ball) c.ball->ResetBall(c.StartPos);
    if (isHit && holeId == m.DailyChallangeWinHoleId) {
        static constexpr int prizes[] = {40, 60, 80, 100};
        m.DailyChallageWin += prizes[engine::Random::Range(0, 4)];
        View().OpenDailyChallengePopup(4);
        return;
    }
    if (m.DailyChallageTrys == 1) {
        View().OpenDailyChallengePopup(1);
    } else if (m.DailyChallageTrys == 2) {
        View().OpenDailyChallengePopup(isHit ? 3 : (m.DailyChallageWin >= 1 ? 4 : 3));
    } else if (!isHit) {
        View().OpenDailyChallengePopup(3);
    }
}

}  // namespace vq
