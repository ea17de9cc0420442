#pragma once
// A headless engine on a fixed clock holding the application hub (made offline, so its own start-up stays
// quiet) with a fresh profile, and the menu scene built on demand. A stand-in "GameScene" records the
// hand-over fields the menu leaves for the match.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SceneTaps.h"
#include "app/shell/ApplicationController.h"
#include "app/shell/LevelTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "menu/common/MenuSprites.h"
#include "menu/controller/MenuController.h"
#include "menu/view/MenuView.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/ManualClock.h"
#include "platform/time/TimeZone.h"
#include "scenes/menu/MenuScene.h"
#include "services/backend/BackendService.h"

namespace vq::testing {

/// What the match scene found in the hub when it loaded.
struct HandOver {
    GameType type = GameType::OneVsOne;
    bool isMonthlyEventGame = false;
    bool isStrongBot = false;
    int gameThemeId = 0;
    int player2Cups = 0;
    int player2Character = -1;
    std::string player2Name;
    std::string player2Country;
    int player2Ball = -1;
};

class MenuSceneTest : public ::testing::Test {
protected:
    /// Local time is UTC + 2 h.
    static constexpr std::int64_t LocalOffset = 2 * platform::TimeSpan::TicksPerHour;

    MenuSceneTest() {
        engine::Debug::SetStderrEnabled(false);
        platform::Clock::SetCurrent(clock);
        platform::TimeZone::SetLocal(std::make_shared<platform::FixedTimeZone>(LocalOffset));
        eng.facts().reachability = engine::NetworkReachability::NotReachable;
        hub = engine::GameObject::Create("ApplicationController")->AddComponent<ApplicationController>();
        Online(true);
        engine::PlayerPrefs::SetInt("firstStart", 1);
        engine::SceneManager::RegisterScene("GameScene", [this] {
            HandOver h;
            h.type = hub->GameType;
            h.isMonthlyEventGame = hub->IsMonthlyEventGame;
            h.isStrongBot = hub->IsStrongBot;
            h.gameThemeId = hub->GameThemeId;
            if (hub->Player2) {
                h.player2Cups = hub->Player2->Cups;
                h.player2Character = hub->Player2->CharacterId;
                h.player2Name = hub->Player2->Name.value_or("");
                h.player2Country = hub->Player2->Country.value_or("");
                h.player2Ball = hub->Player2->SelectedBallId;
            }
            matches.push_back(h);
            engine::GameObject::Create("GameScene");
        });
        scenes::RegisterMenuScene();
        eng.sceneLoaded().Add([this](const std::string& name) { loaded.push_back(name); });
    }
    ~MenuSceneTest() override {
        platform::Clock::SetCurrent(nullptr);
        platform::TimeZone::ResetLocal();
        BackendService::Configure({});
        engine::Debug::SetStderrEnabled(true);
    }

    static engine::EngineOptions Seeded() {
        engine::EngineOptions o;
        o.seed = 4242;
        return o;
    }

    Player& P1() { return *hub->Player1; }

    void Online(bool on) {
        eng.facts().reachability =
            on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
    }

    /// Sets the local now (the clock keeps UTC).
    void SetLocalNow(platform::DateTime local) {
        clock->Set(platform::DateTime(local.Ticks() - LocalOffset, platform::DateTimeKind::Utc));
    }
    static platform::DateTime Local(int y, int mo, int d, int h = 0, int mi = 0) {
        return platform::DateTime(y, mo, d, h, mi, 0, platform::DateTimeKind::Local);
    }

    /// Builds the menu and runs its first frame (the start sequence). The profile's level is first set from its
    /// trophies, as the start-up does before the first menu, unless `levelFromStartUp` is off.
    void OpenMenu() {
        if (levelFromStartUp && hub->Player1) hub->Player1->Level = LevelTable::LevelFor(hub->LevelsData, P1().Cups);
        menu = scenes::BuildMenuObjects();
        eng.Step(Frame);
    }
    /// A league under way with the player in it: a player past 20 trophies who has seen the leagues notice.
    void StartLeague() {
        P1().LeaguesData = std::make_shared<LeaguesData>();
        P1().LeaguesData->IsLeagueActive = true;
        P1().LeaguesData->LeagueStartTime = platform::DateTime::Now();
        P1().LeaguesData->Players->push_back(LeaguePlayer{});
    }
    MenuView& View() { return *menu.view; }
    MenuController& Controller() { return *menu.controller; }
    OnlineGamePopup& Lobby() { return *View().OnlineGamePopup; }
    HeaderFooterElements& Header() { return *View().HeaderFooterElements; }

    void Run(double seconds) { eng.RunFor(seconds, Frame); }
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        return eng.RunUntil(condition, seconds, Frame);
    }

    void Tap(engine::GameObject* go) { TapOn(eng, go, Frame); }
    void Tap(engine::Component* c) { Tap(c->gameObject()); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    /// The sprite is the picture at `path` (or, without one, the panel standing for it).
    static bool ShowsPicture(const std::shared_ptr<engine::Sprite>& sprite, const std::string& path) {
        auto found = MenuSprites::Find(path);
        return found ? sprite == found : sprite && sprite->name() == path;
    }

    /// Adds the backend service on a backend file of the data folder, logged in.
    void AddBackend() {
        platform::BackendSettings settings;
        settings.Delay = std::chrono::milliseconds(1);
        BackendService::Configure(settings);
        backend = engine::GameObject::Create("BackendService")->AddComponent<BackendService>();
        bool done = false;
        backend->GuestAuthenticate([&](const platform::LoginResult* r) { done = r != nullptr; });
        ASSERT_TRUE(eng.RunUntil([&] { return done; }, 30.0));
    }

    static constexpr float Frame = 1.0f / 60.0f;
    std::shared_ptr<platform::ManualClock> clock =
        std::make_shared<platform::ManualClock>(platform::DateTime(2026, 3, 10, 8, 0, 0, platform::DateTimeKind::Utc));
    engine::LogCapture log;
    engine::Engine eng{Seeded()};
    ApplicationController* hub = nullptr;
    BackendService* backend = nullptr;
    scenes::MenuObjects menu;
    bool levelFromStartUp = true;
    std::vector<HandOver> matches;
    std::vector<std::string> loaded;
};

}  // namespace vq::testing
