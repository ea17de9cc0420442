/*
 * Starts the game from its boot scene and checks what the start leaves behind: the saved profile,
 * the scenes loaded, the connection panel, the boot screen and the reminders. A GameRun configures
 * the backend, registers and loads the scene, and records scene loads and connection errors; the
 * tests then move the engine's clock on and look at the hub, the files and the log. The fixture
 * gives each test its own folder, and successive runs hand state to one another through files
 * there. Backend settings are process-wide, so they are set before each load and reset after each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/profile/PlayerFile.h"
#include "app/shell/ApplicationController.h"
#include "app/shell/BootStrapView.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/BackendStore.h"
#include "platform/notifications/LocalNotifications.h"
#include "scenes/boot/BootScene.h"
#include "services/backend/BackendService.h"
#include "services/realtime/NetworkClient.h"

using namespace vq;
namespace fs = std::filesystem;

namespace {

/// One run of the game from the boot scene, headless on the virtual clock, in a data folder of its own.
class GameRun {
public:
    // The boot scene is already loaded when this returns, so backend faults and delays cannot be
    // added afterwards and have to be passed in as harness.
    explicit GameRun(const fs::path& dataDir, bool offline = false,
                 std::function<void(platform::BackendHarness&)> harness = {}, fs::path backendFile = {})
        : eng(engine::EngineOptions{.dataDir = dataDir, .assetsDir = VQ_ASSETS_DIR, .headless = true,
                                    .seed = 7, .version = "1.0.0"}) {
        // Both the engine's view of the network and the backend settings are put offline, and
        // before the load, because the boot objects start working once the scene is built.
        if (offline) eng.facts().reachability = engine::NetworkReachability::NotReachable;
        platform::BackendSettings settings;
        settings.Offline = offline;
        settings.Delay = std::chrono::milliseconds(5);
        settings.File = backendFile;
        settings.FileOption = "--backend FILE";
        BackendService::Configure(settings);
        scenes::RegisterBootScene();
        // The boot objects are built under a scene name of the test's own so that a callback can
        // reach the backend client's harness. The harness is captured by value because the stored
        // builder outlives the constructor's argument.
        engine::SceneManager::RegisterScene("TestBoot", [harness] {
            scenes::BuildBootObjects([harness] {
                if (harness) harness(BackendService::Instance()->Client().Harness());
            });
        });
        // Attached before the load so that no scene is missed. The error count below starts only
        // after the load has returned, when the hub can be fetched.
        eng.sceneLoaded().Add([this](const std::string& name) { loaded.push_back(name); });
        eng.LoadSceneNow("TestBoot");
        hub = ApplicationController::Instance();
        hub->ConnectionError.Add([this] { ++connectionErrors; });
    }

    ApplicationController* hub;
    std::vector<std::string> loaded;
    int connectionErrors = 0;
    // Declared last and so destroyed first: the callbacks write to loaded and connectionErrors,
    // which must still exist while the engine goes down.
    engine::Engine eng;
};

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        engine::Debug::SetStderrEnabled(false);
        // The test's name keeps the folders apart. Clearing the folder first removes what an
        // interrupted run may have left, which would turn a first start into a later one.
        dir = fs::temp_directory_path() / ("vq-startup-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
    }
    ~StartupTest() override {
        // Puts the global settings back for the next test. A GameRun is a local of the test body
        // and is gone by now, so its files are no longer in use when the folder is deleted.
        BackendService::Configure({});
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }
    // Reads the file from disk and not the hub's copy, so a check sees what was really saved.
    std::shared_ptr<Player> ReadProfile(const fs::path& data) {
        std::ifstream in(data / "Data" / "Player1.txt", std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return PlayerFile::Read(bytes);
    }
    fs::path dir;
    engine::LogCapture log;
};

// Searches the whole history, so it stays true after a later scene has replaced this one.
bool Loaded(const GameRun& r, const std::string& scene) {
    return std::find(r.loaded.begin(), r.loaded.end(), scene) != r.loaded.end();
}

}  // namespace

TEST_F(StartupTest, FirstStartOnlineSavesTheProfileSendsTheNameAndLoadsTheMenu) {
    GameRun r(dir / "a");
    EXPECT_TRUE(fs::exists(dir / "a" / "Data" / "Player1.txt"));  // made at once, before the login answers
    EXPECT_EQ(ReadProfile(dir / "a")->Version, 0u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("useMagic"), 1);
    ASSERT_TRUE(r.eng.RunUntil([&] { return Loaded(r, "Menu"); }, 10.0));
    EXPECT_GE(engine::Time::time(), 2.0f);  // the delayed load waits 2 s first

    auto saved = ReadProfile(dir / "a");
    EXPECT_EQ(saved->Version, 1u);
    EXPECT_EQ(saved->Country, "US");
    ASSERT_TRUE(saved->Name);
    EXPECT_EQ(saved->Name->substr(0, 6), "Player");
    // The six letters of "Player" and five more characters.
    EXPECT_EQ(saved->Name->size(), 11u);
    EXPECT_EQ(saved->GameVersion, "android-1.7.9.build.318");
    EXPECT_EQ(saved->Level, 1);
    EXPECT_EQ(r.connectionErrors, 0);
    EXPECT_EQ(BackendService::Instance()->Client().Harness().Calls(platform::BackendOperation::UpdateDisplayName), 1);
}

TEST_F(StartupTest, OfflineShowsTheConnectionErrorAndNeverLoadsTheMenu) {
    GameRun r(dir / "b", /*offline=*/true);
    // The two waits bracket the delayed check: no error by 1.9 s, exactly one by 2.2 s.
    r.eng.RunFor(1.9);
    EXPECT_EQ(r.connectionErrors, 0);
    r.eng.RunFor(0.3);
    EXPECT_EQ(r.connectionErrors, 1);
    auto* panel = engine::GameObject::Find("ConnectionError");
    ASSERT_NE(panel, nullptr);  // shown
    r.eng.RunFor(10);
    EXPECT_FALSE(Loaded(r, "Menu"));
    EXPECT_TRUE(fs::exists(dir / "b" / "Data" / "Player1.txt"));  // the local file was still made
}

TEST_F(StartupTest, ABackendFileThatIsAFolderIsToldOnThePanelNotAsNoConnection) {
    // A directory takes the place of the database file, so the backend cannot open it although the
    // network is up.
    fs::create_directories(dir / "g" / "Backend.sqlite");
    GameRun r(dir / "g", false, {}, dir / "g" / "Backend.sqlite");
    r.eng.RunFor(2.3);
    ASSERT_EQ(r.connectionErrors, 1);
    auto* panel = engine::GameObject::Find("ConnectionError");
    ASSERT_NE(panel, nullptr);
    auto* message = panel->transform()->Find("Message")->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->text().find((dir / "g" / "Backend.sqlite").string() + " is a folder"), std::string::npos)
        << message->text();
    EXPECT_NE(message->text().find("--backend FILE"), std::string::npos) << message->text();
    EXPECT_EQ(message->text().find("No connection"), std::string::npos);
    EXPECT_TRUE(log.Contains("is a folder"));
}

TEST_F(StartupTest, AReadFailingTwiceGivesTheConnectionError) {
    GameRun r(dir / "c", false, [](platform::BackendHarness& h) {
        // With 0 the read has to keep failing through its retry; with 1, as in the next test, a
        // later attempt gets through.
        h.FailCalls({platform::BackendOperation::GetUserData, 0},
                    platform::BackendError::Make("GetUserData", 1123, "ServiceUnavailable", "down"));
    });
    r.eng.RunFor(8.0);
    // One error for the whole start, not one for each failed read.
    EXPECT_EQ(r.connectionErrors, 1);
    EXPECT_FALSE(Loaded(r, "Menu"));
    EXPECT_TRUE(r.hub->BackendLoadingError);
}

TEST_F(StartupTest, AReadFailingOnceIsRetriedAndStartsUp) {
    GameRun r(dir / "d", false, [](platform::BackendHarness& h) {
        h.FailCalls({platform::BackendOperation::GetUserData, 1},
                    platform::BackendError::Make("GetUserData", 1123, "ServiceUnavailable", "down"));
    });
    EXPECT_TRUE(r.eng.RunUntil([&] { return Loaded(r, "Menu"); }, 10.0));
}

TEST_F(StartupTest, NewerOrEqualCloudProfileIsAdoptedOlderIsNot) {
    std::string firstName;
    {
        GameRun first(dir / "e");
        ASSERT_TRUE(first.eng.RunUntil([&] { return Loaded(first, "Menu"); }, 10.0));
        first.hub->Player1->Coins = 777;
        first.hub->SaveProfileData();  // cloud copy at version 2
        // Gives the save time to get past the backend's 5 ms delay; ending the run at once could
        // leave the cloud copy at version 1.
        first.eng.RunFor(1.0);
        firstName = *first.hub->Player1->Name;
    }
    // A new install on the same device (same device id, same backend): the cloud copy wins over version 0.
    fs::create_directories(dir / "f");
    // Only the identity and the backend are carried over. Player1.txt is not copied, so the second
    // run has no local profile to set against the cloud's.
    fs::copy_file(dir / "e" / "DeviceId.txt", dir / "f" / "DeviceId.txt");
    fs::copy_file(dir / "e" / "Backend.sqlite", dir / "f" / "Backend.sqlite");
    {
        GameRun second(dir / "f");
        ASSERT_TRUE(second.eng.RunUntil([&] { return Loaded(second, "Menu"); }, 10.0));
        EXPECT_EQ(second.hub->Player1->Coins, 777);
        EXPECT_EQ(*second.hub->Player1->Name, firstName);
        // The cloud's version 2 is adopted and the start then saves once more, which gives 3. In
        // the third run 50 becomes 51 in the same way.
        EXPECT_EQ(second.hub->Player1->Version, 3u);
    }
    // A local profile ahead of the cloud keeps its own values.
    auto local = ReadProfile(dir / "f");
    local->Version = 50;
    local->Coins = 5;
    auto bytes = PlayerFile::Write(*local);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the third run reads them.
    std::ofstream(dir / "f" / "Data" / "Player1.txt", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    {
        GameRun third(dir / "f");
        ASSERT_TRUE(third.eng.RunUntil([&] { return Loaded(third, "Menu"); }, 10.0));
        EXPECT_EQ(third.hub->Player1->Coins, 5);
        EXPECT_EQ(third.hub->Player1->Version, 51u);
    }
}

TEST_F(StartupTest, ADamagedProfileFileIsKeptAsideAndTheGameStillStarts) {
    fs::create_directories(dir / "g" / "Data");
    std::ofstream(dir / "g" / "Data" / "Player1.txt") << "not a profile";
    GameRun r(dir / "g");
    bool keptAside = false;
    // Checked straight after construction, so the file must be set aside during the load itself.
    // Only the start of the name is compared; its ending is left open.
    for (auto& e : fs::directory_iterator(dir / "g" / "Data"))
        keptAside |= e.path().filename().string().starts_with("Player1.txt.unreadable-");
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_TRUE(r.eng.RunUntil([&] { return Loaded(r, "Menu"); }, 10.0));
}

TEST_F(StartupTest, BootScreenAdvancesAndCompletes) {
    // Each backend call takes 2.5 s, longer than the 2.1 s stepped by hand below, so the boot is
    // still waiting while the bar and the labels are watched.
    GameRun r(dir / "h", false, [](platform::BackendHarness& h) { h.SetDefaultDelay(std::chrono::milliseconds(2500)); });
    engine::Ref<BootStrapView> view = engine::Engine::Current().FindFirstActive<BootStrapView>();
    ASSERT_TRUE(view);
    std::vector<std::pair<float, std::string>> labels;
    std::string last = view->LoadingText->text();
    // Looks at the label after every 10 ms frame to record when it changes. The 1e-9 keeps
    // rounding in t from adding an extra frame.
    auto step = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            r.eng.Step(0.01f);
            if (view && view->LoadingText->text() != last) {
                last = view->LoadingText->text();
                labels.emplace_back(engine::Time::time(), last);
            }
        }
    };
    // 45 steps of 0.02 s plus one half-second pause at 56: 90 is reached after about 1.4 s.
    step(1.2);
    // At 1.2 s about 0.2 s of the climb is left; by 1.6 s it is over and the bar must stand at
    // exactly 90.
    EXPECT_LT(view->LoadingSlider->value(), 90.0f);
    step(0.4);
    EXPECT_FLOAT_EQ(view->LoadingSlider->value(), 90.0f);
    step(0.5);
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(labels[0].second, "Please wait Still loading.");
    EXPECT_NEAR(labels[0].first, 0.5f, 0.02f);
    EXPECT_EQ(labels[2].second, "Please wait Still loading...");
    EXPECT_EQ(labels[3].second, "Please wait Still loading");
    EXPECT_NEAR(labels[3].first, 2.0f, 0.06f);  // each wait ends on the first frame past it

    // A negative value means the event has not come yet, which is what the wait below tests for.
    float valueAtComplete = -1;
    std::string textAtComplete;
    // The values are copied inside the event because the view may be gone with the boot scene by
    // the time RunUntil returns.
    r.hub->LoadingComplete.Add([&] {
        valueAtComplete = view->LoadingSlider->value();
        textAtComplete = view->LoadingText->text();
    });
    ASSERT_TRUE(r.eng.RunUntil([&] { return valueAtComplete >= 0; }, 10.0));
    EXPECT_FLOAT_EQ(valueAtComplete, 100.0f);
    EXPECT_EQ(textAtComplete, "Complete");
}

TEST_F(StartupTest, RemindersAreScheduledAtEveryStart) {
    {
        GameRun r(dir / "i");
        r.eng.RunFor(0.5);
        EXPECT_EQ(platform::LocalNotifications::Current()->scheduled().size(), 3u);
    }
    // Uses the same folder, so whatever the first run stored is there again; six reminders here
    // would mean the old ones had been kept.
    GameRun again(dir / "i");
    again.eng.RunFor(0.5);
    EXPECT_EQ(platform::LocalNotifications::Current()->scheduled().size(), 3u);  // cancelled, then three anew
}

TEST_F(StartupTest, TheRealTimeClientIsKeptUnderTheRootAcrossTheMenuLoad) {
    GameRun r(dir / "j");
    ASSERT_TRUE(r.eng.RunUntil([&] { return Loaded(r, "Menu"); }, 10.0));
    // Asked for after the menu load, so the checks are made on the client that lived through the
    // change of scene.
    NetworkClient* client = NetworkClient::Instance();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->transform()->parent()->gameObject()->name, "Orvane Games");
    EXPECT_EQ(client->matchId, "CHANGE-ON-MATCH-ID");
    EXPECT_FALSE(client->isConnected());
}
