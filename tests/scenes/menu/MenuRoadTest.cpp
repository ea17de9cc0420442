// The game headless on the virtual clock against the embedded backend: from the first start through the
// menu's name entry and the 1v1 lobby to the match scene (a stand-in that records what it finds); and from the
// menu through the lobby, a played match and its reward popup back to the menu; and a world-tour match started
// from the daily hub's card, its score on the world-tour board.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SceneTaps.h"
#include "app/profile/PlayerFile.h"
#include "app/shell/LevelTable.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "framework/audio/AudioController.h"
#include "match/bot/ComputerOpponent.h"
#include "match_view/results/EndGamePopup.h"
#include "menu/common/MenuHub.h"
#include "menu/dailyhub/DailyMissionsPopup.h"
#include "menu/view/MenuView.h"
#include "platform/backend/BackendOperation.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "services/backend/BackendService.h"

using namespace vq;
using vq::testing::Child;
namespace fs = std::filesystem;

namespace {

class MenuRoadTest : public ::testing::Test {
protected:
    MenuRoadTest() {
        engine::Debug::SetStderrEnabled(false);
        platform::BackendSettings settings;
        settings.Delay = std::chrono::milliseconds(2);
        BackendService::Configure(settings);
        scenes::RegisterMenuScene();
        scenes::RegisterBootScene();
        engine::SceneManager::RegisterScene("GameScene", [this] {
            ApplicationController* hub = ApplicationController::Instance();
            matchType = hub->GameType;
            opponent = hub->Player2 ? hub->Player2->Name.value_or("") : "";
            engine::GameObject::Create("GameScene");
        });
        eng.sceneLoaded().Add([this](const std::string& name) { loaded.push_back(name); });
    }
    ~MenuRoadTest() override {
        eng.Shutdown();
        BackendService::Configure({});
        engine::Debug::SetStderrEnabled(true);
    }

    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 11;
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

    static constexpr float Frame = 1.0f / 60.0f;
    engine::LogCapture log;
    engine::Engine eng{Options()};
    std::vector<std::string> loaded;
    std::optional<GameType> matchType;
    std::string opponent;
};

}  // namespace

TEST_F(MenuRoadTest, FromTheFirstStartThroughNameEntryAndTheLobbyToTheMatch) {
    eng.LoadSceneNow(scenes::BootSceneName);
    ASSERT_TRUE(eng.RunUntil([&] { return Loads("Menu") == 1; }, 20, Frame));
    eng.RunFor(0.2, Frame);
    MenuView* view = MenuView::Instance();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->EnterNamePopup->activeInHierarchy());
    // The menu's music plays while the player thinks of a name.
    AudioController* audio = AudioController::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->CurrentMusic(), nullptr);
    EXPECT_EQ(audio->CurrentMusic()->name(), "Menu");
    auto* recorder = engine::AudioSystem::Current()->backendAs<engine::RecordingAudioBackend>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(recorder->Of(engine::AudioRecordKind::Play, "Menu").empty());

    // The player types a name with a space around it and confirms.
    Tap(view->EnterNameFiled->gameObject());
    engine::Input::script().Type(engine::Time::unscaledTime() + 0.001, " Quillon ");
    eng.RunFor(0.1, Frame);
    Tap(Child(view->EnterNamePopup.get(), "ApplyBtn"));
    // The first start goes on into the tutorial match (its steps are the match scene's own tests); its end
    // hands the menu over to the character choice, as the tutorial's last step does.
    ASSERT_TRUE(eng.RunUntil([&] { return Loads("GameScene") == 1; }, 20, Frame));
    ASSERT_EQ(matchType, GameType::Tutorial);
    matchType.reset();
    ApplicationController::Instance()->IsLoadingCharactersChooseScreen = true;
    engine::SceneManager::LoadScene("Menu");
    ASSERT_TRUE(eng.RunUntil([&] { return Loads("Menu") == 2; }, 20, Frame));
    eng.RunFor(0.2, Frame);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("firstStart"), 1);
    EXPECT_EQ(MenuHub::Player1()->Name, "Quillon");
    // The start-up sent the profile's first name; the name entry sent the new one.
    EXPECT_EQ(BackendService::Instance()->Client().Harness().Calls(platform::BackendOperation::UpdateDisplayName), 2);

    // The fresh menu opens the 1v1 lobby with the hint over the play button.
    view = MenuView::Instance();
    ASSERT_NE(view, nullptr);
    OnlineGamePopup& lobby = *view->OnlineGamePopup;
    ASSERT_TRUE(lobby.ChooseCharactersScreen->activeInHierarchy());
    EXPECT_TRUE(view->TutorialObj->activeInHierarchy());
    const int playsBefore = MenuHub::PlaysLeft(*MenuHub::Player1(), 1);
    ASSERT_GT(playsBefore, 0);
    Tap(lobby.ChooseCharacterItems[1]->PlayAvailableBtn.get());
    EXPECT_TRUE(lobby.OpponentSearchScreen->activeInHierarchy());

    ASSERT_TRUE(eng.RunUntil([&] { return matchType.has_value(); }, 20, Frame));
    EXPECT_EQ(*matchType, GameType::OneVsOne);
    EXPECT_FALSE(opponent.empty());
    EXPECT_NE(opponent, "Player2");
    auto saved = SavedProfile();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Name, "Quillon");
    EXPECT_EQ(saved->CharacterId, 1);
    int plays = 0;
    saved->AvailableCharacters->TryGetValue(1, plays);
    EXPECT_EQ(plays, playsBefore - 1);
}

namespace {

/// The same road with the played match scene: the computer opponent plays both sides.
class PlayedRoadTest : public MenuRoadTest {
protected:
    PlayedRoadTest() { scenes::RegisterMatchScene(); }

    /// The match under way played by the computer on both sides, its reward popup closed, the menu again.
    void PlayToTheEndAndBackToTheMenu() {
        eng.Step(Frame);
        auto* bot = eng.FindFirstActive<ComputerOpponent>();
        ASSERT_NE(bot, nullptr);
        bot->PlaysBothSides = true;
        engine::Ref<EndGamePopup> popup;
        ASSERT_TRUE(eng.RunUntil(
            [&] {
                for (auto* p : eng.FindAllActive<EndGamePopup>()) popup = p;
                return static_cast<bool>(popup);
            },
            1500.0, 1.0f / 30));
        engine::Transform* close = nullptr;
        ASSERT_TRUE(eng.RunUntil(
            [&] {
                close = popup ? popup->transform()->Find("CloseBtn") : nullptr;
                return close && close->gameObject()->activeInHierarchy();
            },
            30.0, 1.0f / 30));
        popup->OnCloseBtnClick(close->gameObject());
        ASSERT_TRUE(eng.RunUntil([&] { return Loads("Menu") == 2; }, 60.0, 1.0f / 30));
        eng.RunFor(0.2, Frame);
    }
};

}  // namespace

TEST_F(PlayedRoadTest, FromTheMenuThroughTheLobbyAndAPlayedMatchBackToTheMenu) {
    eng.LoadSceneNow(scenes::BootSceneName);
    engine::PlayerPrefs::SetInt("firstStart", 1);
    ASSERT_TRUE(eng.RunUntil([&] { return Loads("Menu") == 1; }, 20, Frame));
    eng.RunFor(0.2, Frame);
    Player& p1 = *MenuHub::Player1();
    const int plays = MenuHub::PlaysLeft(p1, 2);
    const auto version = p1.Version;

    MenuView* view = MenuView::Instance();
    Tap(Child(engine::GameObject::Find("MenuCanvas"), "PlayBtn"));
    Tap(view->OnlineGamePopup->ChooseCharacterItems[2]->PlayAvailableBtn.get());
    ASSERT_TRUE(eng.RunUntil([&] { return Loads(scenes::GameSceneName) == 1; }, 20, Frame));
    EXPECT_EQ(MenuHub::PlaysLeft(p1, 2), plays - 1);
    const std::string opponentName = ApplicationController::Instance()->Player2->Name.value_or("");
    ASSERT_NO_FATAL_FAILURE(PlayToTheEndAndBackToTheMenu());

    Player& after = *MenuHub::Player1();
    EXPECT_EQ(after.GamesPlayed, 1);
    EXPECT_GT(after.Version, version);
    EXPECT_EQ(ApplicationController::Instance()->Player2->Name.value_or(""), opponentName);
    auto saved = SavedProfile();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GamesPlayed, 1);
    EXPECT_EQ(saved->Coins, after.Coins);
    // The menu is back with the new counters.
    view = MenuView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->HeaderFooterElements->CoinsTxt->text(), std::to_string(after.Coins));
    EXPECT_EQ(view->HeaderFooterElements->CupsTxt->text(), std::to_string(after.Cups));
}

TEST_F(PlayedRoadTest, AWorldTourMatchFromTheDailyHubsCardPostsItsScoreToTheBoard) {
    eng.LoadSceneNow(scenes::BootSceneName);
    engine::PlayerPrefs::SetInt("firstStart", 1);
    ASSERT_TRUE(eng.RunUntil([&] { return Loads("Menu") == 1; }, 20, Frame));
    ApplicationController* hub = ApplicationController::Instance();
    ASSERT_TRUE(eng.RunUntil([&] { return hub->MonthlyEventLeaderBoardData != nullptr; }, 20, Frame));
    // A player past the world tour's 60 trophies, with the level and the league they bring, so that the menu's
    // chain shows nothing over the hub when the menu comes back after the match.
    Player& player = *MenuHub::Player1();
    player.Cups = 80;
    player.Level = LevelTable::LevelFor(hub->LevelsData, player.Cups);
    player.LeaguesData = std::make_shared<LeaguesData>();
    player.LeaguesData->IsLeagueActive = true;
    player.LeaguesData->LeagueStartTime = platform::DateTime::Now();
    player.LeaguesData->Players->push_back(LeaguePlayer{});

    MenuView* view = MenuView::Instance();
    Tap(view->HeaderFooterElements->DailyMissionsInactiveBtn.get());
    auto* daily = view->DailyMissionsPopup->GetComponent<Daily::DailyMissionsPopup>();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->StartPopup->activeInHierarchy()) << "the first season starts as the hub opens";
    Tap(Child(daily->StartPopup.get(), "OkBtn"));
    Tap(daily->MonthlyEventItem->PlayBtn.get());
    Daily::MonthlyEventPopup& tour = *daily->MonthlyEventPopup;
    ASSERT_TRUE(tour.gameObject()->activeInHierarchy());
    Tap(tour.PlayBtn.get());
    ASSERT_TRUE(hub->IsMonthlyEventGame);
    Tap(view->OnlineGamePopup->ChooseCharacterItems[2]->PlayAvailableBtn.get());
    ASSERT_TRUE(eng.RunUntil([&] { return Loads(scenes::GameSceneName) == 1; }, 30, Frame));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEndAndBackToTheMenu());

    Player& p1 = *MenuHub::Player1();
    const MonthlyEventData& season = p1.MonthlyEventData;
    const platform::DateTime today = platform::DateTime::UtcNow();
    EXPECT_EQ(season.Date.Date(), today.Date());
    ASSERT_TRUE(season.MonthlyEventGameResults);
    ASSERT_EQ(static_cast<int>(season.MonthlyEventGameResults->size()), today.Day());
    const MonthlyEventGameResult day = season.MonthlyEventGameResults->back();
    EXPECT_TRUE(day == MonthlyEventGameResult::Win || day == MonthlyEventGameResult::Loose);
    ASSERT_GT(season.CurrentScore, 0);

    // The board holds the match's points under the player's rank.
    BackendService::Instance()->RequestLeaderboard();
    ASSERT_TRUE(eng.RunUntil([&] { return p1.MonthlyEventRanking >= 1; }, 20, Frame));
    const auto& board = hub->MonthlyEventLeaderBoardData->Leaderboard;
    ASSERT_GE(static_cast<int>(board.size()), p1.MonthlyEventRanking);
    EXPECT_EQ(board[static_cast<std::size_t>(p1.MonthlyEventRanking - 1)].StatValue, season.CurrentScore);

    // Back in the hub the day is played: the card counts down and the calendar shows the day's result.
    view = MenuView::Instance();
    Tap(view->HeaderFooterElements->DailyMissionsInactiveBtn.get());
    daily = view->DailyMissionsPopup->GetComponent<Daily::DailyMissionsPopup>();
    EXPECT_EQ(daily->MonthlyEventItem->Look(), Daily::TourCard::Look::PlayedToday);
    EXPECT_TRUE(daily->MonthlyEventItem->PlayTimerBtn->activeInHierarchy());
    EXPECT_FALSE(daily->MonthlyEventItem->PlayBtn->activeInHierarchy());
    Tap(daily->MonthlyEventItem->PlayTimerBtn.get());
    ASSERT_TRUE(daily->MonthlyEventPopup->gameObject()->activeInHierarchy());
    const auto& cells = daily->MonthlyEventPopup->Cells();
    ASSERT_EQ(static_cast<int>(cells.size()), platform::DateTime::DaysInMonth(today.Year(), today.Month()));
    EXPECT_EQ(cells[static_cast<std::size_t>(today.Day() - 1)]->Result(), day);
    EXPECT_FALSE(daily->MonthlyEventPopup->PlayBtn->activeInHierarchy()) << "one match a UTC day";
}
