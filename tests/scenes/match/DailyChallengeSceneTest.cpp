// The daily challenge played in the match scene on the application hub, its popup pressed through the pointer:
// a hit paid on close, misses, the ad's second try, a failed ad, and the prize paid once.

#include <gtest/gtest.h>

#include <string>

#include "app/shell/ApplicationController.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "match_view/results/DailyChallengePopup.h"
#include "platform/ads/AdMediation.h"
#include "platform/time/DateTime.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/BootedMatchFixture.h"
#include "scenes/menu/SceneTaps.h"

using vq::DailyChallengePopup;

namespace {

class DailyChallengeSceneTest : public matchscenetest::BootedMatchTest {
protected:
    DailyChallengeSceneTest() : BootedMatchTest("vq-daily-"), hub(vq::ApplicationController::Instance()) {}

    /// Ads as the mediation serves them from now on.
    static void Ads(platform::AdTestMode mode) { platform::AdMediation::Current()->settings().mode = mode; }

    /// Loads the challenge and waits for its first popup.
    void Open() {
        hub->GameType = vq::GameType::DailyChallenge;
        hub->Player1->DailyChallengeTime = platform::DateTime::Now().AddDays(-2);
        engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
        eng.RunFor(1.2, Frame);
        s = vq::scenes::LastGameScene();
        popup = eng.FindFirstActive<DailyChallengePopup>();
        ASSERT_NE(popup, nullptr);
    }
    vq::GameModel& Model() const { return *s.controller->gameModel; }
    int Target() const { return Model().DailyChallangeWinHoleId; }
    std::string Text() const { return popup->Text->text(); }
    float CloseX() const { return engine::RectTransform::Of(popup->BtnClose.get())->anchoredPosition().x; }
    bool Shown(const engine::Ref<engine::GameObject>& b) const { return b && b->activeInHierarchy(); }
    /// Presses a button of the popup through the pointer once it has grown.
    void Tap(const engine::Ref<engine::GameObject>& b) {
        eng.RunFor(1.1, Frame);
        vq::testing::TapOn(eng, b.get(), Frame);
    }
    /// Throws the ball at a hole and lets the try end.
    void ThrowAt(int hole) {
        vq::GameController* c = s.controller;
        ASSERT_FALSE(c->winForces[static_cast<std::size_t>(hole)].empty());
        const int before = Model().DailyChallageTrys;
        c->MoveBall(c->winForces[static_cast<std::size_t>(hole)].front(), false);
        ASSERT_TRUE(eng.RunUntil([&] { return Model().DailyChallageTrys > before; }, 15.0, Frame));
    }
    static int OtherHole(int target) { return target == 0 ? 1 : 0; }
    /// Plays a try that misses: the clock runs out before any throw.
    void MissByTime() {
        const int before = Model().DailyChallageTrys;
        ASSERT_TRUE(eng.RunUntil([&] { return Model().DailyChallageTrys > before; }, 21.0, Frame));
    }

    vq::ApplicationController* hub = nullptr;
    vq::scenes::GameSceneObjects s;
    engine::Ref<DailyChallengePopup> popup;
};

TEST_F(DailyChallengeSceneTest, AHitOnTheFirstTryPaysOnCloseOnlyOnce) {
    const unsigned versionBefore = hub->Player1->Version;
    Open();
    // The day's challenge is used up and saved as it opens; it is no game played.
    EXPECT_LT((platform::DateTime::Now() - hub->Player1->DailyChallengeTime).TotalSeconds(), 5.0);
    EXPECT_GT(hub->Player1->Version, versionBefore);
    EXPECT_EQ(hub->Player1->GamesPlayed, 0);
    EXPECT_EQ(popup->state(), DailyChallengePopup::BeforeFirstTry);
    EXPECT_EQ(Text(), "Take the shot to the target and win a prize!");
    EXPECT_TRUE(Shown(popup->BtnPlay));
    EXPECT_FALSE(Shown(popup->BtnClose));
    EXPECT_TRUE(s.controller->isWaitState);  // no throw before play
    EXPECT_NEAR(popup->transform()->localScale().x, 1.0f, 1e-3f);

    Tap(popup->BtnPlay);
    EXPECT_FALSE(s.controller->isWaitState);
    EXPECT_TRUE(s.controller->isTimerEnabled);
    EXPECT_GT(s.controller->timer, 19.0f);
    EXPECT_LE(s.controller->timer, 20.0f);
    EXPECT_EQ(Model().Player(0).BallsLeft(), 1);
    const int coinsBefore = hub->Player1->Coins;

    ThrowAt(Target());
    EXPECT_EQ(popup->state(), DailyChallengePopup::Won);
    const int win = Model().DailyChallageWin;
    EXPECT_TRUE(win == 40 || win == 60 || win == 80 || win == 100) << win;
    EXPECT_EQ(Text(), "You Win " + std::to_string(win) + " Coins!");
    EXPECT_TRUE(Shown(popup->BtnClose));
    EXPECT_FALSE(Shown(popup->BtnPlay));
    EXPECT_FALSE(Shown(popup->BtnWatchAdd));
    EXPECT_EQ(CloseX(), 0.0f) << "alone, the close button stands in the middle";
    EXPECT_EQ(hub->Player1->Coins, coinsBefore);  // paid on close only

    // Close pressed twice before the menu loads pays once.
    auto* close = popup->BtnClose->GetComponent<engine::Button>();
    eng.RunFor(1.1, Frame);
    close->onClick().Invoke();
    close->onClick().Invoke();
    ASSERT_TRUE(eng.RunUntil([&] { return loaded.back() == "Menu"; }, 2.0, Frame));
    EXPECT_EQ(hub->Player1->Coins, coinsBefore + win);
}

TEST_F(DailyChallengeSceneTest, AMissThenTheAdsSecondTryHitsAndPaysOnce) {
    Ads(platform::AdTestMode::AlwaysLoaded);
    Open();
    Tap(popup->BtnPlay);
    const int coinsBefore = hub->Player1->Coins;
    MissByTime();  // the clock running out before a throw is a missed try
    EXPECT_EQ(popup->state(), DailyChallengePopup::FirstMiss);
    EXPECT_EQ(Text(), "Better luck next time!");
    EXPECT_TRUE(Shown(popup->BtnClose));
    EXPECT_FALSE(Shown(popup->BtnPlay));
    ASSERT_TRUE(Shown(popup->BtnWatchAdd));
    EXPECT_LT(CloseX(), -100.0f) << "beside the watch-ad button";

    Tap(popup->BtnWatchAdd);
    ASSERT_TRUE(eng.RunUntil([&] { return popup->state() == DailyChallengePopup::SecondTry; }, 10.0, Frame));
    // The ad's late second report grants nothing more.
    popup->callBack.Invoke();
    EXPECT_EQ(popup->state(), DailyChallengePopup::SecondTry);
    EXPECT_EQ(Text(), "Take the shot to the target and win a prize!");
    EXPECT_TRUE(Shown(popup->BtnPlay));
    EXPECT_FALSE(Shown(popup->BtnClose));

    // The first try's ball had a pass over the cleaner left: the ball handed out for the second has both again,
    // and the press of a touch begun before the play does not count as a swipe's start.
    ASSERT_NE(s.controller->ball, nullptr);
    s.controller->ball->Counter = 1;
    s.controller->firstPressPos = engine::Vector3(300, 200, 0);
    Tap(popup->BtnPlay);
    EXPECT_EQ(Model().Player(0).BallsLeft(), 1);
    EXPECT_EQ(s.controller->ball->Counter, 2);
    EXPECT_EQ(s.controller->firstPressPos, engine::Vector3::zero());
    ThrowAt(Target());
    EXPECT_EQ(Model().DailyChallageTrys, 2);
    EXPECT_EQ(popup->state(), DailyChallengePopup::Won);
    // A third play is refused: the challenge has had its two tries.
    s.controller->StartDailyChallenge();
    EXPECT_TRUE(s.controller->isWaitState);
    popup->callBack.Invoke();
    EXPECT_EQ(popup->state(), DailyChallengePopup::Won);

    const int win = Model().DailyChallageWin;
    Tap(popup->BtnClose);
    ASSERT_TRUE(eng.RunUntil([&] { return loaded.back() == "Menu"; }, 2.0, Frame));
    EXPECT_EQ(hub->Player1->Coins, coinsBefore + win);
}

TEST_F(DailyChallengeSceneTest, AFailedAdGivesNoSecondTryAndTheCloseStillWorks) {
    Ads(platform::AdTestMode::FailToShow);
    Open();
    Tap(popup->BtnPlay);
    const int coinsBefore = hub->Player1->Coins;
    ThrowAt(OtherHole(Target()));
    EXPECT_EQ(popup->state(), DailyChallengePopup::FirstMiss);
    EXPECT_EQ(Model().DailyChallageWin, 0);
    ASSERT_TRUE(eng.RunUntil([&] { return Shown(popup->BtnWatchAdd); }, 10.0, Frame));

    Tap(popup->BtnWatchAdd);
    eng.RunFor(3.0, Frame);
    EXPECT_EQ(popup->state(), DailyChallengePopup::FirstMiss);
    EXPECT_FALSE(Shown(popup->BtnPlay));
    // The clock stopped with the try: waiting does not use the second try up.
    eng.RunFor(25.0, Frame);
    EXPECT_EQ(Model().DailyChallageTrys, 1);
    EXPECT_EQ(popup->state(), DailyChallengePopup::FirstMiss);

    ASSERT_TRUE(Shown(popup->BtnClose));
    Tap(popup->BtnClose);
    ASSERT_TRUE(eng.RunUntil([&] { return loaded.back() == "Menu"; }, 2.0, Frame));
    EXPECT_EQ(hub->Player1->Coins, coinsBefore);
}

TEST_F(DailyChallengeSceneTest, TwoMissesEndWithTheCloseOnly) {
    Ads(platform::AdTestMode::AlwaysLoaded);
    Open();
    Tap(popup->BtnPlay);
    ThrowAt(OtherHole(Target()));
    ASSERT_EQ(popup->state(), DailyChallengePopup::FirstMiss);
    Tap(popup->BtnWatchAdd);
    ASSERT_TRUE(eng.RunUntil([&] { return popup->state() == DailyChallengePopup::SecondTry; }, 10.0, Frame));
    Tap(popup->BtnPlay);
    ThrowAt(OtherHole(Target()));
    EXPECT_EQ(popup->state(), DailyChallengePopup::FinalMiss);
    EXPECT_EQ(Text(), "Better luck next time!");
    EXPECT_TRUE(Shown(popup->BtnClose));
    EXPECT_FALSE(Shown(popup->BtnPlay));
    EXPECT_FALSE(Shown(popup->BtnWatchAdd));
    const int coinsBefore = hub->Player1->Coins;
    Tap(popup->BtnClose);
    ASSERT_TRUE(eng.RunUntil([&] { return loaded.back() == "Menu"; }, 2.0, Frame));
    EXPECT_EQ(hub->Player1->Coins, coinsBefore);
}

}  // namespace
