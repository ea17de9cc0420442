/*
 * Runs the start-up and afterwards serves pauses, character choices and lane themes. OnInit starts
 * everything without waiting: services, random seed, tables, profile, login, then the DelayedLoad
 * coroutine. The steps report through shared flags (LoadingData, LoadingProfile, isLevelsLoaded,
 * loadingError), which DelayedLoad polls before it either raises ConnectionError or settles the
 * profile and opens the menu.
 */
#include "app/shell/ApplicationController.h"

#include <cmath>

#include "app/profile/PlayerJson.h"
#include "app/profile/ProfileStore.h"
#include "app/records/DataAssets.h"
#include "app/shell/BootStrapView.h"
#include "app/shell/LevelTable.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/MainThread.h"
#include "platform/ads/AdMediation.h"
#include "platform/social/DependencyCheck.h"
#include "services/ads/AdsService.h"
#include "services/attribution/AttributionService.h"
#include "services/backend/BackendService.h"

namespace vq {

// Defaulted here, where BootStrapView.h is included, because the header only forward-declares the
// type its Ref member names.
ApplicationController::ApplicationController() = default;

void ApplicationController::OnInit() {
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetRunInBackground(true);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    gameVersion = androidGameVersion;
    StartPlatformServices();

    if (vq::BootStrapView* view = BootStrapView.get()) view->StartLoading();
    BootStrapView.reset();

    GameModsSettings = vq::GameModsSettings();
    // A seeded run replays: the seed stands in for the clock.
    auto seed = engine::Engine::Current().seed();
    engine::Random::InitState(seed ? static_cast<int>(*seed)
                                   : static_cast<int>(static_cast<std::uint32_t>(platform::DateTime::UtcNow().Ticks())));
    // The first draw after seeding: a draw added before it would shift every later result of a
    // seeded run.
    BackgroundId = engine::Random::Range(0, 3);

    LeaderBoardData.reset();
    WeeklyLeaderBoardData.reset();
    BattleRoyaleLeaderBoardData.reset();
    MonthlyEventLeaderBoardData.reset();
    player1DataPath = (engine::Application::persistentDataPath() / "Data" / "Player1.txt").string();

    LoadTables();
    LoadProfileData();
    StartLogin();
    ReadTextTables();
    StartCoroutine(DelayedLoad());
}

// Fills only the tables that are still empty, so a repeated call keeps what is loaded. An
// exception also skips the tables after the failing one; loadingError then makes DelayedLoad end
// in the connection error.
void ApplicationController::LoadTables() {
    try {
        if (Characters.empty()) Characters = DataAssets::LoadCharacters();
        if (LeaguesInfo.empty()) LeaguesInfo = DataAssets::LoadLeagues();
        if (BallsConfig.Balls.empty()) BallsConfig = DataAssets::LoadBalls();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The authored tables could not be read: ") + e.what());
        loadingError = true;
    }
}

void ApplicationController::StartLogin() {
    if (!CheckConnectionState()) {
        // LoadingData is cleared on failure too, otherwise DelayedLoad would keep polling until
        // its timeout.
        LoadingData = false;
        loadingError = true;
        return;
    }
    BackendService* backend = BackendService::Instance();
    if (!backend) {
        LoadingData = false;
        loadingError = true;
        return;
    }
    // The answer may come after the hub is gone; the Ref then yields null and the callback does
    // nothing, where a captured this would dangle.
    engine::Ref<ApplicationController> self = this;
    backend->GuestAuthenticate([self](const platform::LoginResult* result) {
        ApplicationController* hub = self.get();
        if (!hub) return;
        if (result) {
            if (BackendService* b = BackendService::Instance()) b->LoadProfile();
        } else {
            hub->LoadingData = false;
            hub->loadingError = true;
        }
    });
}

void ApplicationController::ReadTextTables() {
    auto names = engine::Resources::Load<engine::TextAsset>("Names");
    auto countries = engine::Resources::Load<engine::TextAsset>("Countries");
    auto levels = engine::Resources::Load<engine::TextAsset>("Levels");
    Names = names ? SplitLines(names->text()) : std::vector<std::string>{};
    Countries = countries ? SplitLines(countries->text()) : std::vector<std::string>{};
    // A missing table is logged and leaves its list empty, but does not set loadingError, so it
    // does not stop the start-up by itself.
    if (!names || !countries || !levels) engine::Debug::LogError("A text table (Names, Countries or Levels) is missing");
    LevelsData.clear();
    if (levels) LevelsData = LevelTable::Parse(levels->text());
    // Set even when the Levels asset is missing, since DelayedLoad waits for this flag.
    isLevelsLoaded = true;
}

engine::Routine ApplicationController::DelayedLoad() {
    co_await engine::WaitForSeconds{2.0f};
    // The fixed two seconds count toward the limit: from 2.0 in steps of 0.1 it takes about 580
    // polls to reach 60. The sum is of requested waits, not of measured time.
    float waited = 2.0f;
    while (LoadingProfile || LoadingData || !isLevelsLoaded) {
        if (waited >= StartupTimeoutSeconds) {
            engine::Debug::LogError("The backend did not answer in time");
            loadingError = true;
            break;
        }
        co_await engine::WaitForSeconds{0.1f};
        waited += 0.1f;
    }
    // The code below dereferences Player1 freely and relies on this check. The failure path ends
    // the routine, so the menu is not loaded.
    if (loadingError || BackendLoadingError || !Player1) {
        engine::Debug::LogError("Connection error: the start-up cannot reach the backend");
        // A backend that could not be opened is no network fault: the panel says what it is instead.
        if (BackendService* backend = BackendService::Instance()) ConnectionErrorMessage = backend->StartupProblem();
        ConnectionError.Invoke();
        co_return;
    }
    // Raised before the cloud profile is adopted, so listeners still see the local Player1 with
    // its stored level.
    LoadingComplete.Invoke();
    AdoptCloudProfile();

    // Level and older-profile completion come after the adoption so that they apply to whichever
    // profile won.
    int level = LevelTable::LevelFor(LevelsData, Player1->Cups);
    if (Player1->Level != level) Player1->Level = level;
    CompleteOlderProfile();

    BackendService* backend = BackendService::Instance();
    if (backend) {
        Player1->Country = backend->Country;
        Player1->GameVersion = gameVersion;
        // The name is sent only when it is present, not empty and different from the backend's,
        // which spares a needless update.
        if (Player1->Name && !Player1->Name->empty() && *Player1->Name != backend->DisplayName)
            backend->UpdateDisplayName(*Player1->Name);
    }
    // Saved last, so the file holds the new level, country and game version before the scene
    // changes.
    SaveProfileData();
    engine::SceneManager::LoadScene("Menu");
}

// Needs a non-null Player1, which DelayedLoad has checked by then.
void ApplicationController::AdoptCloudProfile() {
    BackendService* backend = BackendService::Instance();
    if (!backend || backend->Profile.empty()) return;
    std::shared_ptr<Player> cloud;
    try {
        cloud = PlayerJson::PlayerFromJson(backend->Profile);
    } catch (const std::exception& e) {
        // The local profile stays; the start-up goes on.
        engine::Debug::LogError(std::string("The cloud profile is not readable and was ignored: ") + e.what());
        return;
    }
    // On equal versions the cloud copy wins: with local version 7, cloud 7 replaces it and cloud 6
    // is ignored.
    if (!cloud || cloud->Version < Player1->Version) return;
    // This is a new object, so a pointer taken earlier from LocalProfile() no longer refers to the
    // current profile.
    Player1 = std::make_shared<Player>(*cloud);
    ProfileStore::RestoreAvatar(*Player1, Characters);
}

void ApplicationController::OnApplicationPause(bool paused) {
    PassPauseToAds(paused);
    if (paused) {
        isPause = true;
        OnPauseTime = platform::DateTime::Now();
        // The argument means "paused": true on leaving, false on return.
        OnFocus.Invoke(true);
        return;
    }
    // A resume without a recorded pause stops here, as OnPauseTime would not belong to it.
    if (!isPause) return;
    isPause = false;
    platform::TimeSpan d = platform::DateTime::Now() - OnPauseTime;
    // The whole length of the pause counts.
    if (d.TotalSeconds() > 14) OnFocus.Invoke(false);
    // Both limits are strict and independent: a 10-second pause triggers neither, 20 seconds only
    // the focus event, 15 minutes the ads restart as well.
    if (d.TotalMinutes() > 14) RestartAds();
}

// The id doubles as the index into Characters, hence the range check. The choice goes to the
// player record, then to the backend if there is one, then to the file.
void ApplicationController::SetPlayer1Character(int id) {
    if (!Player1 || id < 0 || id >= static_cast<int>(Characters.size())) {
        engine::Debug::LogError("No character " + std::to_string(id));
        return;
    }
    Player1->ApplyCharacter(Characters[static_cast<std::size_t>(id)]);
    if (BackendService* backend = BackendService::Instance()) backend->UpdateCharacter(id);
    SaveProfileData();
}

// Changes the opponent in memory only; nothing is sent or saved.
void ApplicationController::SetPlayer2Character(int id) {
    if (!Player2 || id < 0 || id >= static_cast<int>(Characters.size())) {
        engine::Debug::LogError("No character " + std::to_string(id));
        return;
    }
    Player2->ApplyCharacter(Characters[static_cast<std::size_t>(id)]);
}

// Clearing the list after the release keeps a second call from releasing the same handles again.
void ApplicationController::ReleaseTheme() {
    for (auto& h : GameThemeMaterials) engine::Assets::Release(h);
    GameThemeMaterials.clear();
}

void ApplicationController::LoadGameTheme(int themeId) {
    ReleaseTheme();
    if (themeId == -1) themeId = engine::Random::Range(0, 6);
    // Stores the resolved number, so after a random pick it holds the theme really chosen and not
    // -1.
    GameThemeId = themeId;
    StartCoroutine(LoadTheme(themeId));
}

engine::Routine ApplicationController::LoadTheme(int themeId) {
    const std::string n = std::to_string(themeId);
    // Keys are the name plus the number, such as MaterialBg3 for theme 3. All four loads start
    // before the first wait, so they can overlap.
    for (const char* key : {"MaterialBg", "MaterialRoad", "MaterialBack", "MaterialWalls"})
        GameThemeMaterials.push_back(engine::Assets::LoadAssetAsync<engine::Material>(key + n));
    // Iterates over a copy because ReleaseTheme can clear the member while this routine is
    // suspended.
    auto handles = GameThemeMaterials;
    for (auto& h : handles) {
        co_await h.operation();
        // A single failed material gives up the whole set and ends the routine.
        if (h.Status() != engine::AsyncOperationStatus::Succeeded) {
            // A newer theme may have replaced the list meanwhile; only this load's handles go.
            if (!GameThemeMaterials.empty() && GameThemeMaterials.front() == handles.front()) ReleaseTheme();
            co_return;
        }
    }
}

}  // namespace vq

namespace vq {

void ApplicationController::StartPlatformServices() {
    // The check answers on a worker thread; the app handle is taken over on the main thread.
    auto post = engine::MainThread::Poster();
    engine::Ref<ApplicationController> self = this;
    platform::DependencyCheck::Current()->CheckAndFixDependenciesAsync([post, self](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
            post([self] {
                if (ApplicationController* hub = self.get()) hub->app = platform::PlatformApp::DefaultInstance();
            });
        } else {
            // A failed check is only logged: app stays unset and the start-up goes on.
            engine::Debug::LogError("Could not resolve all dependencies: " + std::string(platform::ToString(status)));
        }
    });
    if (AttributionService* attribution = AttributionService::Instance()) {
        // Player1 is read at each call, so the service follows a profile replaced by
        // AdoptCloudProfile; it gets null before a profile exists or once the hub is gone.
        attribution->SetProfile({[self] { return self ? self->Player1.get() : nullptr; },
                                 [self] {
                                     if (self) self->SaveProfileData();
                                 }});
        // Comes after SetProfile so that the accessors are in place when the service initialises.
        attribution->InitSDK(1.0f);
    }
}

void ApplicationController::PassPauseToAds(bool paused) { platform::AdMediation::Current()->OnApplicationPause(paused); }

// Runs the ads initialisation again after a long pause; without an ads service it does nothing.
void ApplicationController::RestartAds() {
    if (AdsService* ads = AdsService::Instance()) ads->InitSDK();
}

}  // namespace vq
