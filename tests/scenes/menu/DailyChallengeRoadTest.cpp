// The daily challenge headless on the virtual clock against the embedded backend, the whole road with the
// pointer: the menu's daily challenge button, the match scene with its popup, one swipe at a hole, the popup's
// close, and the menu again with the prize paid once and saved and the button counting down the day.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SceneTaps.h"
#include "app/profile/PlayerFile.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "match/controller/GameController.h"
#include "match_view/results/DailyChallengePopup.h"
#include "menu/common/MenuHub.h"
#include "menu/dailyreward/DailyChallengeMenuButton.h"
#include "menu/view/MenuView.h"
#include "platform/time/DateTime.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "services/backend/BackendService.h"

using namespace vq;
using vq::testing::Child;

namespace {

class DailyChallengeRoadTest : public ::testing::Test {
protected:
    DailyChallengeRoadTest() {
        engine::Debug::SetStderrEnabled(false);
        platform::BackendSettings settings;
        settings.Delay = std::chrono::milliseconds(2);
        BackendService::Configure(settings);
        scenes::RegisterMenuScene();
        scenes::RegisterBootScene();
        scenes::RegisterMatchScene();
        eng.sceneLoaded().Add([this](const std::string& name) { loaded.push_back(name); });
    }
    ~DailyChallengeRoadTest() override {
        eng.Shutdown();
        BackendService::Configure({});
        engine::Debug::SetStderrEnabled(true);
    }

    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 17;
        return o;
    }
    int Loads(const std::string& scene) const {
        return static_cast<int>(std::count(loaded.begin(), loaded.end(), scene));
    }
    void Tap(engine::GameObject* go) { vq::testing::TapOn(eng, go, Frame); }
    std::shared_ptr<Player> SavedProfile() {
        std::ifstream in(engine::Application::persistentDataPath() / "Data" / "Player1.txt", std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return PlayerFile::Read(bytes);
    }
    daily::DailyChallengeMenuButton* MenuButton() {
        engine::GameObject* go = Child(engine::GameObject::Find("MenuCanvas"), "DailyChallengeBtn");
        return go ? go->GetComponent<daily::DailyChallengeMenuButton>() : nullptr;
    }
    /// The swipe up the lower screen that the throw rules turn into `direction`: across it twice the sensed
    /// length times x (the throw takes half of it), up it the sensed length times z.
    void SwipeAlong(const GameController& c, engine::Vector3 direction) {
        const engine::Vector2 from{540, 300};
        const engine::Vector2 to{from.x + 2 * c.sense * direction.x, from.y + c.sense * direction.z};
        engine::Input::script().Swipe(engine::Time::unscaledTime() + 0.001, from, to, 0.25f);
    }

    /// The road from the booted menu's button to the menu again, the one swipe aimed at the target or not.
    void PlayTheRoad(bool atTarget) {
        eng.LoadSceneNow(scenes::BootSceneName);
        engine::PlayerPrefs::SetInt("firstStart", 1);
        ASSERT_TRUE(eng.RunUntil([&] { return Loads("Menu") == 1; }, 20, Frame));
        eng.RunFor(0.5, Frame);
        Player& p1 = *MenuHub::Player1();
        // A new profile's last challenge is two days back: the button is ready.
        ASSERT_NE(MenuButton(), nullptr);
        ASSERT_FALSE(MenuButton()->isTimerActive);
        const int coinsBefore = p1.Coins;
        const int gamesBefore = p1.GamesPlayed;

        Tap(MenuButton()->gameObject());
        ASSERT_TRUE(eng.RunUntil([&] { return Loads(scenes::GameSceneName) == 1; }, 5, Frame));
        eng.RunFor(1.2, Frame);
        auto* popup = eng.FindFirstActive<DailyChallengePopup>();
        auto* c = eng.FindFirstActive<GameController>();
        ASSERT_TRUE(popup && c && c->gameModel);
        ASSERT_EQ(popup->state(), DailyChallengePopup::BeforeFirstTry);
        // Started and saved as the match opened: the day's challenge is used up even if the game is killed.
        auto saved = SavedProfile();
        ASSERT_NE(saved, nullptr);
        EXPECT_LT((platform::DateTime::Now() - saved->DailyChallengeTime).TotalSeconds(), 5.0);

        Tap(popup->BtnPlay.get());
        eng.RunFor(1.0, Frame);
        ASSERT_FALSE(c->isWaitState);
        const int target = c->gameModel->DailyChallangeWinHoleId;
        ASSERT_GE(target, 0);
        ASSERT_LE(target, 4);
        const int aimed = atTarget ? target : (target == 0 ? 1 : 0);
        ASSERT_FALSE(c->winForces[static_cast<std::size_t>(aimed)].empty());
        SwipeAlong(*c, c->winForces[static_cast<std::size_t>(aimed)].front());
        ASSERT_TRUE(eng.RunUntil([&] { return c->gameModel->DailyChallageTrys == 1; }, 20, Frame));
        const int win = c->gameModel->DailyChallageWin;
        if (atTarget) {
            EXPECT_EQ(popup->state(), DailyChallengePopup::Won);
            EXPECT_TRUE(win == 40 || win == 60 || win == 80 || win == 100) << win;
        } else {
            EXPECT_EQ(popup->state(), DailyChallengePopup::FirstMiss);
            EXPECT_EQ(win, 0);
        }
        EXPECT_EQ(p1.Coins, coinsBefore) << "paid before the close";

        eng.RunFor(1.1, Frame);
        Tap(popup->BtnClose.get());
        ASSERT_TRUE(eng.RunUntil([&] { return Loads("Menu") == 2; }, 10, Frame));
        eng.RunFor(0.5, Frame);
        Player& after = *MenuHub::Player1();
        EXPECT_EQ(after.Coins, coinsBefore + win);
        EXPECT_EQ(after.GamesPlayed, gamesBefore) << "the challenge is no game played";
        saved = SavedProfile();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->Coins, coinsBefore + win);
        // The menu again: its coin counter shows the total, and the button waits for the next day.
        MenuView* view = MenuView::Instance();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(eng.RunUntil(
            [&] { return view->HeaderFooterElements->CoinsTxt->text() == std::to_string(after.Coins); }, 5, Frame));
        ASSERT_NE(MenuButton(), nullptr);
        EXPECT_TRUE(MenuButton()->isTimerActive);
        Tap(MenuButton()->gameObject());
        eng.RunFor(1.5, Frame);
        EXPECT_EQ(Loads(scenes::GameSceneName), 1) << "a second challenge on the same day";
        EXPECT_EQ(MenuHub::Player1()->Coins, coinsBefore + win);
    }

    static constexpr float Frame = 1.0f / 60.0f;
    engine::LogCapture log;
    engine::Engine eng{Options()};
    std::vector<std::string> loaded;
};

}  // namespace

TEST_F(DailyChallengeRoadTest, AHitFromTheMenusButtonPaysItsPrizeOnCloseAndTheMenuFollows) { PlayTheRoad(true); }

TEST_F(DailyChallengeRoadTest, AMissClosedWithoutTheAdPaysNothingAndTheMenuFollows) { PlayTheRoad(false); }
