// The game headless on the virtual clock against the embedded backend: from the first start through the
// menu's name entry and the 1v1 lobby to the match scene (a stand-in that records what it finds); and from the
// menu through the lobby, a played match and its reward popup back to the menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SceneTaps.h"
#include "app/profile/PlayerFile.h"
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
