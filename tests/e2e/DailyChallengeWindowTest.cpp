// The daily challenge in a window under Xvfb, with the pointer: the menu's daily challenge button, the popup's
// play, the target hole drawn yellow on the lane, one swipe at a hole, the popup telling the result, its close,
// and the menu again with the prize paid once. Skipped where Xvfb is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuWindowTest.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "match/controller/GameController.h"
#include "match/lane/Hole.h"
#include "match_view/results/DailyChallengePopup.h"
#include "menu/dailyreward/DailyChallengeMenuButton.h"
#include "menu/view/MenuView.h"

using namespace engine;

namespace {

class DailyChallengeWindowTest : public vq::e2e::MenuWindowTest<> {
protected:
    vq::daily::DailyChallengeMenuButton* MenuButton() {
        return game.engine().FindFirstActive<vq::daily::DailyChallengeMenuButton>();
    }
    vq::DailyChallengePopup* Popup() { return game.engine().FindFirstActive<vq::DailyChallengePopup>(); }
    vq::GameController* Controller() { return game.engine().FindFirstActive<vq::GameController>(); }
    /// The popup shows this state, grown to full size.
    bool PopupShows(int state) {
        vq::DailyChallengePopup* p = Popup();
        return p && p->state() == state && p->transform()->localScale().x > 0.99f;
    }

    /// From the menu's button to the first try under way: the popup's play pressed with the pointer.
    void StartTheFirstTry() {
        vq::daily::DailyChallengeMenuButton* button = MenuButton();
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->isTimerActive) << "a new profile's challenge is ready";
        TapOn(button->gameObject());
        ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "GameScene"; }, 10))
            << "the button started no match";
        EXPECT_EQ(hub->GameType, vq::GameType::DailyChallenge);
        ASSERT_TRUE(game.RunUntil([&] { return PopupShows(vq::DailyChallengePopup::BeforeFirstTry); }, 5))
            << "no challenge popup";
        game.Keep(game.front().TakeScreenshot(), "daily-challenge-popup");
        EXPECT_NE(Label("Take the shot to the target and win a prize!"), nullptr);
        TapOn(Popup()->BtnPlay.get());
        ASSERT_TRUE(game.RunUntil([&] { return Controller() && !Controller()->isWaitState; }, 3))
            << "the play button released no throw";
        // The popup shrinks out of the way.
        game.RunFor(1.0);
    }

    /// Share of the target hole's surface points that the camera shows yellow, and the most any other hole has.
    void YellowShares(float& target, float& others) {
        vq::GameController* c = Controller();
        auto* camera = c->Camera->GetComponent<Camera>();
        const Screenshot shot = game.front().TakeScreenshot();
        game.Keep(shot, "daily-challenge-target");
        target = 0;
        others = 0;
        for (vq::Hole* h : game.engine().FindAllActive<vq::Hole>()) {
            if (!h->holeRenderer || h->id > 6) continue;
            const Transform* surface = h->holeRenderer->transform();
            const Vector3 e = h->holeRenderer->localBounds().extents;
            int yellow = 0, all = 0;
            for (float dx : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f})
                for (float dz : {-0.25f, 0.0f, 0.25f, 0.5f}) {
                    const Vector3 s = camera->WorldToScreenPoint(surface->TransformPoint({dx * e.x, e.y, dz * e.z}));
                    const Color32 p = shot.AtScreen({s.x, s.y});
                    ++all;
                    if (p.r > 170 && p.g > 140 && p.b + 90 < p.g) ++yellow;
                }
            const float share = static_cast<float>(yellow) / static_cast<float>(all);
            if (h->id == c->gameModel->DailyChallangeWinHoleId)
                target = share;
            else
                others = std::max(others, share);
        }
    }

    /// The swipe the throw rules turn into `direction`: across it twice the sensed length times x (the throw
    /// takes half of it), up it the sensed length times z.
    void SwipeAt(int hole) {
        vq::GameController* c = Controller();
        const auto& aims = c->winForces[static_cast<std::size_t>(hole)];
        ASSERT_FALSE(aims.empty());
        const Vector3 d = aims.front();
        game.Swipe({540, 300}, {540 + 2 * c->sense * d.x, 300 + c->sense * d.z}, 0.25);
    }

    /// The popup's close pressed with the pointer, the menu back.
    void CloseToTheMenu() {
        TapOn(Popup()->BtnClose.get());
        ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "Menu"; }, 10)) << "not back to the menu";
        game.RunFor(1.5);
        game.Keep(game.front().TakeScreenshot(), "daily-challenge-menu-after");
        EXPECT_NE(Label("PLAY 1V1"), nullptr);
    }
};

}  // namespace

TEST_F(DailyChallengeWindowTest, TheMenusButtonLeadsToTheMarkedTargetAndOneSwipeWinsThePrizePaidOnClose) {
    const int coinsBefore = hub->Player1->Coins;
    ASSERT_NO_FATAL_FAILURE(StartTheFirstTry());
    vq::GameController* c = Controller();
    const int target = c->gameModel->DailyChallangeWinHoleId;
    ASSERT_GE(target, 0);
    ASSERT_LE(target, 4);
    EXPECT_EQ(c->gameModel->Player(0).BallsLeft(), 1);

    // The target is drawn yellow on the lane, the other holes are not.
    float targetShare = 0, othersShare = 0;
    YellowShares(targetShare, othersShare);
    EXPECT_GT(targetShare, 0.5f) << "hole " << target << " is not marked on the lane";
    EXPECT_LT(othersShare, 0.2f) << "another hole is drawn as the target";

    ASSERT_NO_FATAL_FAILURE(SwipeAt(target));
    ASSERT_TRUE(game.RunUntil([&] { return c->gameModel->DailyChallageTrys == 1; }, 20)) << "the try did not end";
    const int win = c->gameModel->DailyChallageWin;
    ASSERT_TRUE(win == 40 || win == 60 || win == 80 || win == 100) << "the swipe at the target won " << win;
    ASSERT_TRUE(game.RunUntil([&] { return PopupShows(vq::DailyChallengePopup::Won); }, 3)) << "no prize popup";
    game.Keep(game.front().TakeScreenshot(), "daily-challenge-won");
    EXPECT_NE(Label("You Win " + std::to_string(win) + " Coins!"), nullptr);
    EXPECT_FALSE(Popup()->BtnPlay->activeInHierarchy());
    EXPECT_EQ(hub->Player1->Coins, coinsBefore) << "paid before the close";

    ASSERT_NO_FATAL_FAILURE(CloseToTheMenu());
    EXPECT_EQ(hub->Player1->Coins, coinsBefore + win);
    vq::MenuView* view = vq::MenuView::Instance();
    ASSERT_TRUE(view && view->HeaderFooterElements);
    EXPECT_TRUE(game.RunUntil(
        [&] { return view->HeaderFooterElements->CoinsTxt->text() == std::to_string(coinsBefore + win); }, 5))
        << "the coin counter shows " << view->HeaderFooterElements->CoinsTxt->text();
    // Paid once: the menu's button now counts down the day and a press starts nothing.
    ASSERT_NE(MenuButton(), nullptr);
    EXPECT_TRUE(MenuButton()->isTimerActive);
    TapOn(MenuButton()->gameObject());
    game.RunFor(2);
    EXPECT_EQ(game.engine().activeSceneName(), "Menu");
    EXPECT_EQ(hub->Player1->Coins, coinsBefore + win);
}

TEST_F(DailyChallengeWindowTest, ASwipeAtAnotherHoleMissesAndTheCloseGoesBackWithNothingPaid) {
    const int coinsBefore = hub->Player1->Coins;
    ASSERT_NO_FATAL_FAILURE(StartTheFirstTry());
    vq::GameController* c = Controller();
    const int target = c->gameModel->DailyChallangeWinHoleId;
    ASSERT_NO_FATAL_FAILURE(SwipeAt(target == 0 ? 1 : 0));
    ASSERT_TRUE(game.RunUntil([&] { return c->gameModel->DailyChallageTrys == 1; }, 20)) << "the try did not end";
    EXPECT_EQ(c->gameModel->DailyChallageWin, 0);
    ASSERT_TRUE(game.RunUntil([&] { return PopupShows(vq::DailyChallengePopup::FirstMiss); }, 3)) << "no miss popup";
    game.Keep(game.front().TakeScreenshot(), "daily-challenge-missed");
    EXPECT_NE(Label("Better luck next time!"), nullptr);
    EXPECT_FALSE(Popup()->BtnPlay->activeInHierarchy());

    ASSERT_NO_FATAL_FAILURE(CloseToTheMenu());
    EXPECT_EQ(hub->Player1->Coins, coinsBefore);
    ASSERT_NE(MenuButton(), nullptr);
    EXPECT_TRUE(MenuButton()->isTimerActive);
}
