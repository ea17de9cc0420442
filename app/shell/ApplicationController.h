#pragma once
// The application hub: runs the start-up from the boot scene to the menu, holds the local profile and the
// opponent record, carries the choices of the next match between the scenes, and holds the authored tables.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/profile/Player.h"
#include "app/profile/Tournament.h"
#include "app/records/BallConfig.h"
#include "app/records/BattleRoyale.h"
#include "app/records/Character.h"
#include "app/records/Enums.h"
#include "app/records/GameModsSettings.h"
#include "app/records/LeagueInfo.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Event.h"
#include "engine/fx/Material.h"
#include "framework/base/MonoSingleton.h"
#include "platform/social/PlatformApp.h"
#include "platform/time/DateTime.h"
#include "services/backend/BackendHub.h"

namespace vq {

class BootStrapView;

class ApplicationController : public MonoSingleton<ApplicationController>, public BackendHub {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;

    /// Longest the start-up waits for the backend before it reports a connection error.
    static constexpr float StartupTimeoutSeconds = 60.0f;

    ApplicationController();

    std::string player1DataPath;
    std::string androidGameVersion = "android-1.7.9.build.318";
    std::string iosGameVersion = "ios-1.7.9.build.318";
    std::shared_ptr<Player> Player1;
    std::shared_ptr<Player> Player2;
    std::vector<Character> Characters;
    std::vector<LeagueInfo> LeaguesInfo;
    BallConfig BallsConfig;
    bool IsStrongBot = false;
    bool IsCasualMatchActivated = false;
    std::vector<std::string> Names;
    std::vector<std::string> Countries;
    vq::GameType GameType = vq::GameType::OneVsOne;
    vq::Tournament Tournament;
    vq::BattleRoyale BattleRoyale;
    /// Level to cups needed, in file order.
    std::vector<std::pair<int, int>> LevelsData;
    engine::Event<bool> OnFocus;
    engine::Event<> ConnectionError;
    /// What the connection-error panel tells when it is not the usual "no connection" (set before it is raised).
    std::string ConnectionErrorMessage;
    engine::Event<> LoadingComplete;
    bool IsLoadingCharactersChooseScreen = false;
    int BackgroundId = 0;
    platform::DateTime OnPauseTime;
    bool isPause = false;
    bool isLevelsLoaded = false;
    int loadLevelsTries = 0;
    bool loadingError = false;
    std::string gameVersion = "NONE";
    /// The mobile platform's app handle, set once the dependency check reports ready.
    std::shared_ptr<platform::PlatformApp> app;
    std::vector<engine::AssetHandle<engine::Material>> GameThemeMaterials;
    int GameThemeId = 0;
    bool IsMonthlyEventGame = false;
    bool IsSuperStrongBot = false;
    vq::GameModsSettings GameModsSettings;
    /// The boot screen, set by the boot scene; cleared once the loading display starts.
    engine::Ref<vq::BootStrapView> BootStrapView;

    void SetPlayer1Character(int id);
    void SetPlayer2Character(int id);
    /// Loads a lane theme's four materials; -1 picks one of 0-5 at random.
    void LoadGameTheme(int themeId);

    // Profile store.
    /// Reads the profile file into Player1, or creates a new profile and file; then starts the login.
    void LoadProfileData();
    /// Version + 1, the file (written before this returns), then the cloud copy when online. False when the file
    /// could not be written.
    bool SaveProfileData();
    bool CheckConnectionState() const;
    void InitTrophyRoomData();
    /// Fills what profiles of older versions lack.
    void CompleteOlderProfile();

    Player* LocalProfile() override { return Player1.get(); }

    void OnInit() override;
    void OnApplicationPause(bool paused) override;

private:
    void LoadTables();
    /// Starts the services of the start-up that sit outside the game: dependency check, attribution.
    void StartPlatformServices();
    void PassPauseToAds(bool paused);
    void RestartAds();
    engine::Routine DelayedLoad();
    engine::Routine LoadTheme(int themeId);
    void ReadTextTables();
    void StartLogin();
    void AdoptCloudProfile();
    void ReleaseTheme();
};

}  // namespace vq
