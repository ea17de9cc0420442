#pragma once
// A booted game on the application hub with an empty "Menu", ready to load the match scene: the embedded
// backend, a local ad mediation of this test's engine, and one data folder a test (ctest runs them side by side).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "platform/ads/AdMediation.h"
#include "scenes/boot/BootScene.h"
#include "scenes/match/MatchScene.h"
#include "services/backend/BackendService.h"

namespace matchscenetest {

class BootedMatchTest : public ::testing::Test {
protected:
    explicit BootedMatchTest(const std::string& folderPrefix)
        : dir(std::filesystem::temp_directory_path() /
              (folderPrefix + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          eng(engine::EngineOptions{.dataDir = dir, .assetsDir = VQ_ASSETS_DIR, .headless = true, .seed = 5,
                                    .version = "1.0.0"}) {
        engine::Debug::SetStderrEnabled(false);
        std::filesystem::remove_all(dir);
        platform::BackendSettings backend;
        backend.Delay = std::chrono::milliseconds(2);
        vq::BackendService::Configure(backend);
        eng.sceneLoaded().Add([this](const std::string& n) { loaded.push_back(n); });
        platform::AdMediation::SetCurrent(platform::AdMediation::Create());
        vq::scenes::RegisterMatchScene();
        vq::scenes::RegisterBootScene();  // an empty "Menu" stands in for the menu here
        eng.LoadSceneNow(vq::scenes::BootSceneName);
        EXPECT_TRUE(eng.RunUntil([&] { return !loaded.empty() && loaded.back() == "Menu"; }, 10.0));
    }
    ~BootedMatchTest() override {
        eng.Shutdown();
        platform::AdMediation::SetCurrent(nullptr);
        vq::BackendService::Configure({});
        std::filesystem::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }

    static constexpr float Frame = 1.0f / 60;
    const std::filesystem::path dir;
    engine::Engine eng;
    std::vector<std::string> loaded;
};

}  // namespace matchscenetest
