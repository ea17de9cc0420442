// Tournaments from the menu on the booted game, headless on the virtual clock: the tournament entry and its
// ticket (or the daily hub's event card) and the character bought with taps, the bracket's stages, each of the
// user's matches played in the real match scene (the user's throws scripted, the computer opponent throwing for
// itself), the return to the menu that resumes the bracket, and the result with its prize claimed once.

#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <functional>

#include "SceneTaps.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "match/controller/GameController.h"
#include "menu/common/MenuHub.h"
#include "menu/dailyhub/DailyEventItem.h"
#include "menu/dailyhub/DailyMissionsPopup.h"
#include "menu/tournament/MenuTournament.h"
#include "menu/view/MenuView.h"
#include "platform/ads/AdMediation.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "services/backend/BackendService.h"

using namespace vq;
using vq::testing::Child;
namespace fs = std::filesystem;

namespace {

class TournamentSceneTest : public ::testing::Test {
protected:
    TournamentSceneTest()
        : dir(fs::temp_directory_path() / ("vq-tournament-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          eng(engine::EngineOptions{.dataDir = dir, .assetsDir = VQ_ASSETS_DIR, .headless = true, .seed = 31,
                                    .version = "1.0.0"}) {
        engine::Debug::SetStderrEnabled(false);
        fs::remove_all(dir);
        platform::BackendSettings settings;
        settings.Delay = std::chrono::milliseconds(2);
        BackendService::Configure(settings);
        platform::AdMediation::SetCurrent(platform::AdMediation::Create());
        scenes::RegisterMenuScene();
        scenes::RegisterBootScene();
        scenes::RegisterMatchScene();
        eng.sceneLoaded().Add([this](const std::string& name) { loaded.push_back(name); });
        engine::PlayerPrefs::SetInt("firstStart", 1);
        eng.LoadSceneNow(scenes::BootSceneName);
        EXPECT_TRUE(eng.RunUntil([&] { return Loads("Menu") == 1; }, 20, Frame));
        eng.RunFor(0.2, Frame);
    }
    ~TournamentSceneTest() override {
        eng.Shutdown();
        platform::AdMediation::SetCurrent(nullptr);
        BackendService::Configure({});
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }

    int Loads(const std::string& scene) const {
        return static_cast<int>(std::count(loaded.begin(), loaded.end(), scene));
    }
    void Tap(engine::GameObject* go) { vq::testing::TapOn(eng, go, Frame); }
    MenuTournament& Panel() { return *MenuView::Instance()->MenuTournament->GetComponent<MenuTournament>(); }
    Tournament& Record() { return ApplicationController::Instance()->Tournament; }

    /// From the bracket on: the countdown and opponent screen, the match played (the user's throws at the
    /// 100-point holes to win, short of every hole to lose) and the menu again.
    void PlayNextMatch(bool win) {
        const int menus = Loads("Menu");
        const int matches = Loads(scenes::GameSceneName);
        ASSERT_TRUE(eng.RunUntil([&] { return Loads(scenes::GameSceneName) > matches; }, 300.0, Frame));
        EXPECT_EQ(ApplicationController::Instance()->GameType, GameType::Tournament);
        int k = 0;
        ASSERT_TRUE(eng.RunUntil(
            [&] {
                if (Loads("Menu") > menus) return true;
                GameController* g = eng.FindFirstActive<GameController>();
                if (!g || !g->gameModel) return false;
                GameModel& m = *g->gameModel;
                // The computer never charges its magics here: aimed throws alone decide these matches.
                for (auto& side : m.Players)
                    if (side->IsBot()) {
                        side->Player->AttackMagicLimit = std::numeric_limits<int>::max();
                        side->Player->SpecialMagicLimit = std::numeric_limits<int>::max();
                    }
                const bool mine = m.PlayerTurnId() == m.GetPlayerId();
                if (!mine || m.IsGameFinished || g->isWaitState || !g->isTimerEnabled || !g->ball || g->ball->IsMoving ||
                    !g->balls.empty() || m.Player(m.PlayerTurnId()).BallsLeft() <= 0)
                    return false;
                if (!win) {
                    g->MoveBall({0.0f, 0.0f, 0.05f}, false);
                    return false;
                }
                const auto& aims = g->winForces[static_cast<std::size_t>(k++ % 2 ? 2 : 0)];
                g->MoveBall(aims[static_cast<std::size_t>(k / 2) % aims.size()], false);
                return false;
            },
            900.0, 1.0f / 30));
        eng.RunFor(0.2, Frame);
    }

    static constexpr float Frame = 1.0f / 60.0f;
    const fs::path dir;
    engine::LogCapture log;
    engine::Engine eng;
    std::vector<std::string> loaded;
};

}  // namespace

TEST_F(TournamentSceneTest, ATournamentOfEachSizePlaysFromTheMenuToItsPrize) {
    struct Case {
        int size;
        int coins, cups;
    };
    Player& p1 = *MenuHub::Player1();
    // Past the trophies of the largest event.
    p1.Cups = 45;
    p1.Coins = 2000;
    for (const Case& c : {Case{8, 300, 4}, Case{16, 300, 10}, Case{32, 400, 15}}) {
        SCOPED_TRACE(c.size);
        MenuView* view = MenuView::Instance();
        ASSERT_NE(view, nullptr);
        if (c.size == 8) {
            // The mode entry, the ticket bought with its button.
            p1.TicketsCount = 0;
            Tap(Child(engine::GameObject::Find("MenuCanvas"), "TournamentBtn"));
            ASSERT_EQ(Panel().screenId, 0);
            const int coins = p1.Coins;
            Tap(Child(Panel().TournamentPopups[0].get(), "BuyBtn"));
            EXPECT_EQ(p1.Coins, coins - 150);
            EXPECT_EQ(p1.TicketsCount, 1);
        } else {
            // The daily hub's event cards open the larger tournaments.
            if (view->HeaderFooterElements->DailyMissionsInactiveBtn->activeInHierarchy())
                Tap(view->HeaderFooterElements->DailyMissionsInactiveBtn.get());
            eng.RunFor(0.2, Frame);
            auto& daily = *view->DailyMissionsPopup->GetComponent<Daily::DailyMissionsPopup>();
            if (daily.StartPopup->activeInHierarchy()) Tap(Child(daily.StartPopup.get(), "OkBtn"));
            const auto type = c.size == 16 ? DailyEventsType::Tournament16 : DailyEventsType::Tournament32;
            Daily::DailyEventItem* event = nullptr;
            for (auto& card : daily.Events)
                if (card->eventType() == type) event = card.get();
            ASSERT_NE(event, nullptr) << "no event card of " << c.size;
            Tap(Child(event->gameObject(), "PlayBtn"));
        }
        ASSERT_EQ(Panel().screenId, 1);
        ChooseCharacterItem& card = *Panel().ChooseCharacterItems[2];
        Tap(card.PlayAvailableBtn->activeInHierarchy() ? card.PlayAvailableBtn.get() : card.PlayBuyBtn.get());
        ASSERT_EQ(Panel().screenId, 2);
        EXPECT_EQ(p1.TicketsCount, 0);
        const auto entrants = Record().Players;
        const int final = c.size == 8 ? 2 : c.size == 16 ? 3 : 4;
        for (int round = 0; round <= final; ++round) {
            SCOPED_TRACE(round);
            PlayNextMatch(true);
            // The menu resumed the tournament: the bracket again, or the result after the final.
            ASSERT_EQ(Record().Players, entrants);
            EXPECT_EQ(Record().Round, round + 1);
            ASSERT_TRUE(p1.TournamentData.IsWinTournamentRound) << "the user lost match " << round;
            EXPECT_EQ(Panel().screenId, round < final ? 2 : 4);
            EXPECT_TRUE(Panel().gameObject()->activeInHierarchy());
        }
        EXPECT_FALSE(Record().IsActive);
        // The matches counted the user's scores into the tournament.
        EXPECT_GT(Record().TournamentScore, 0);
        EXPECT_EQ(Panel().ResultPlace->text(), "1St PLACE");
        const int coins = p1.Coins, cups = p1.Cups;
        engine::GameObject* claim = Child(Panel().ResultPopupWinState.get(), "ClaimBtn");
        Tap(claim);
        EXPECT_EQ(p1.Coins, coins + c.coins);
        EXPECT_EQ(p1.Cups, cups + c.cups);
        EXPECT_FALSE(Panel().gameObject()->activeInHierarchy());
        // The claim closed the panel; pressing the prize again pays nothing.
        Panel().OnClaimBtnClick();
        EXPECT_EQ(p1.Coins, coins + c.coins);
    }
}

TEST_F(TournamentSceneTest, ALostMatchInEachStageOf8EndsOnItsPlace) {
    Player& p1 = *MenuHub::Player1();
    p1.Cups = 30;
    p1.Coins = 2000;
    struct Case {
        int lostAt;
        const char* place;
        int coins;
    };
    for (const Case& c : {Case{0, nullptr, 0}, Case{1, "3Rd PLACE", 50}, Case{2, "2Nd PLACE", 250}}) {
        SCOPED_TRACE(c.lostAt);
        p1.TicketsCount = 1;
        MenuView::Instance()->OpenTournamentPopup(8, false);
        ChooseCharacterItem& card = *Panel().ChooseCharacterItems[1];
        Tap(card.PlayAvailableBtn->activeInHierarchy() ? card.PlayAvailableBtn.get() : card.PlayBuyBtn.get());
        ASSERT_EQ(Panel().screenId, 2);
        for (int m = 0; m <= c.lostAt; ++m) PlayNextMatch(m < c.lostAt);
        ASSERT_EQ(Panel().screenId, 4);
        EXPECT_FALSE(Record().IsActive);
        EXPECT_EQ(Panel().HasPrizeToClaim(), c.place != nullptr);
        if (c.place) {
            EXPECT_EQ(Panel().ResultPlace->text(), c.place);
            const int coins = p1.Coins;
            Tap(Child(Panel().ResultPopupWinState.get(), "ClaimBtn"));
            EXPECT_EQ(p1.Coins, coins + c.coins);
        } else {
            Tap(Child(Panel().ResultPopupLooseState.get(), "CloseBtn"));
        }
    }
}
