// The played match scene on the application hub: boot, menu, a 1v1 against the computer opponent (which plays
// the local side too), the reward popup, and back to the menu with the profile paid and saved; the whole match
// mixed as the sound device would play it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/shell/ApplicationController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "match/bot/ComputerOpponent.h"
#include "match_view/results/EndGamePopup.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/MatchScene.h"
#include "services/backend/BackendService.h"

namespace fs = std::filesystem;

TEST(MatchScene, A1v1AgainstTheComputerPaysAndReturnsToTheMenu) {
    engine::Debug::SetStderrEnabled(false);
    engine::LogCapture log;
    const fs::path dir = fs::temp_directory_path() / "vq-match-scene";
    fs::remove_all(dir);
    {
        engine::Engine eng(engine::EngineOptions{.dataDir = dir, .assetsDir = VQ_ASSETS_DIR, .headless = true,
                                                 .seed = 11, .version = "1.0.0"});
        platform::BackendSettings backend;
        backend.Delay = std::chrono::milliseconds(5);
        vq::BackendService::Configure(backend);
        std::vector<std::string> loaded;
        eng.sceneLoaded().Add([&](const std::string& n) { loaded.push_back(n); });
        vq::scenes::RegisterMatchScene();
        vq::scenes::RegisterBootScene();  // an empty "Menu" stands in for the menu here
        eng.LoadSceneNow(vq::scenes::BootSceneName);
        ASSERT_TRUE(eng.RunUntil([&] { return !loaded.empty() && loaded.back() == "Menu"; }, 10.0));

        vq::ApplicationController* hub = vq::ApplicationController::Instance();
        ASSERT_NE(hub, nullptr);
        const int coinsBefore = hub->Player1->Coins;
        const unsigned versionBefore = hub->Player1->Version;
        hub->GameType = vq::GameType::OneVsOne;
        hub->Player2->Name = "Bot";
        // Custom balls on both sides: their materials come from the asset catalogue.
        hub->Player1->SelectedBallId = 12;
        hub->Player2->SelectedBallId = 7;
        auto mix = std::make_unique<engine::MixingAudioBackend>();
        engine::MixingAudioBackend& mixed = *mix;
        engine::AudioSystem::Current()->SetBackend(std::move(mix));
        log.Clear();
        engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
        eng.Step(1.0f / 60);
        ASSERT_EQ(loaded.back(), vq::scenes::GameSceneName);
        auto* bot = eng.FindFirstActive<vq::ComputerOpponent>();
        ASSERT_NE(bot, nullptr);
        bot->PlaysBothSides = true;

        // Play until the reward popup opens, then close it as the player would.
        engine::Ref<vq::EndGamePopup> popup;
        ASSERT_TRUE(eng.RunUntil(
            [&] {
                for (auto* p : eng.FindAllActive<vq::EndGamePopup>()) popup = p;
                return static_cast<bool>(popup);
            },
            1500.0, 1.0f / 30));
        ASSERT_TRUE(eng.RunUntil([&] { return popup && popup->transform()->Find("CloseBtn")->gameObject()->activeInHierarchy(); },
                                 30.0, 1.0f / 30));
        popup->OnCloseBtnClick(popup->transform()->Find("CloseBtn")->gameObject());
        ASSERT_TRUE(eng.RunUntil([&] { return loaded.back() == "Menu"; }, 60.0, 1.0f / 30));

        EXPECT_GT(hub->Player1->Version, versionBefore);  // saved
        if (hub->Player1->Wins == 1) {
            EXPECT_GT(hub->Player1->Coins, coinsBefore);  // a win pays coins
        }
        EXPECT_EQ(hub->Player1->GamesPlayed, 1);

        // Every asset the match asked for was there.
        for (const std::string& w : log.Messages(engine::LogType::Warning)) EXPECT_EQ(w.find("Asset load failed"), std::string::npos) << w;
        // Balls roll on the lane's surface and every run ends in a hole, the gutter or the cleaner, not by the
        // watchdog.
        int stranded = 0;
        for (const std::string& w : log.Messages(engine::LogType::Warning)) stranded += w.find("ends as a miss") != std::string::npos;
        EXPECT_EQ(stranded, 0);
        // The whole match as the device would have played it: sound throughout, and not one sample at full scale.
        const engine::MixMeter& meter = mixed.meter();
        std::printf("mixed %.1f s, %.1f s audible, peak %.3f, %llu clipped samples in %zu seconds\n",
                    meter.seconds(mixed.outputRate()), static_cast<double>(meter.audibleFrames) / mixed.outputRate(),
                    meter.peak, static_cast<unsigned long long>(meter.clippedSamples), meter.clippedSeconds.size());
        EXPECT_GT(meter.seconds(mixed.outputRate()), 60.0);
        EXPECT_GT(meter.audibleFrames, meter.frames / 2);
        EXPECT_EQ(meter.clippedSamples, 0u);
        EXPECT_LE(meter.peak, engine::SoftwareMixer::kCeiling + 1e-6f);
        eng.Shutdown();
    }
    vq::BackendService::Configure({});
    fs::remove_all(dir);
    engine::Debug::SetStderrEnabled(true);
}
