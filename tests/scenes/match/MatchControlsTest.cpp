// The match screen's own controls, pressed through the pointer as a player would: the practice notice's close
// button, the theme button and the leave button.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/fx/Renderer.h"
#include "match_view/game/GameView.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/BootedMatchFixture.h"
#include "scenes/menu/SceneTaps.h"
#include "services/backend/BackendService.h"

namespace fs = std::filesystem;

namespace {

// Each test starts a match with Play, presses one button of the live GameView with Tap, and reads
// the result from the controller, the view or the hub's profile. Profile values a test depends on
// are set before Play, so the match starts with them.
class MatchControlsTest : public matchscenetest::BootedMatchTest {
protected:
    MatchControlsTest() : BootedMatchTest("vq-match-controls-") {}

    /// Loads the match scene for a game type and lets its intro pass.
    vq::scenes::GameSceneObjects Play(vq::GameType type) {
        // The game type goes on the hub before the scene is loaded, because the load call itself
        // carries only the scene name.
        vq::ApplicationController* hub = vq::ApplicationController::Instance();
        hub->GameType = type;
        hub->Player2->Name = "Bot";
        engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
        eng.RunFor(2.0, Frame);
        return vq::scenes::LastGameScene();
    }
    // Needs a scene whose view really is a GameView, since the cast result is dereferenced at
    // once.
    static vq::GameView& View(const vq::scenes::GameSceneObjects& s) { return *dynamic_cast<vq::GameView*>(s.view); }
    void Tap(engine::Component* c) { vq::testing::TapOn(eng, c->gameObject(), Frame); }

};

TEST_F(MatchControlsTest, ThePracticeNoticeClosesWithItsButton) {
    const auto s = Play(vq::GameType::PracticeMode);
    vq::GameView& view = View(s);
    ASSERT_TRUE(view.PracticePopup->activeInHierarchy());
    ASSERT_TRUE(view.PracticePopupCloseBtn);
    Tap(view.PracticePopupCloseBtn.get());
    EXPECT_FALSE(view.PracticePopup->activeInHierarchy());
    // Closing the notice must leave the practice match running.
    EXPECT_FALSE(s.controller->gameModel->IsGameFinished);
    EXPECT_TRUE(s.controller->balls.empty());  // the press threw nothing
}

TEST_F(MatchControlsTest, TheThemeButtonDressesTheTableInTheNextTheme) {
    const auto s = Play(vq::GameType::OneVsOne);
    vq::GameView& view = View(s);
    const int before = s.controller->themeId;
    // Seven presses go once round the seven themes: from theme 5 the ids run 6, 0, 1, 2, 3, 4 and
    // back to 5.
    for (int press = 1; press <= 7; ++press) {
        Tap(view.ChangeThemeBtn.get());
        const int expected = (before + press) % 7;
        ASSERT_EQ(s.controller->themeId, expected);
        // The id changes with the tap, but the road's material may follow later, so it is polled
        // for up to 2 seconds.
        ASSERT_TRUE(eng.RunUntil([&] {
            engine::Renderer* road = view.GameTableRenderer[1].get();
            return road && road->sharedMaterial() && road->sharedMaterial()->name() == "MaterialRoad" + std::to_string(expected);
        }, 2.0, Frame)) << "theme " << expected;
    }
    EXPECT_EQ(loaded.back(), vq::scenes::GameSceneName);
}

TEST_F(MatchControlsTest, TheLeaveButtonGivesUpTheMatchAndReturnsToTheMenu) {
    vq::ApplicationController* hub = vq::ApplicationController::Instance();
    // A streak above zero makes the reset visible.
    hub->Player1->CurrentWinStreak = 3;
    const auto s = Play(vq::GameType::OneVsOne);
    Tap(View(s).SurrenderBtn.get());
    // Play loaded the game scene last, so a "Menu" at the back can only come from leaving.
    ASSERT_TRUE(eng.RunUntil([&] { return loaded.back() == "Menu"; }, 5.0, Frame));
    EXPECT_EQ(hub->Player1->CurrentWinStreak, 0);
    EXPECT_EQ(hub->Player1->GamesPlayed, 1);
}

}  // namespace
