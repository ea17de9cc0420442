// The battle royale of each size in the played match scene on the application hub: the line-up the menu hands
// over, the table beside the lane, throws aimed at the 100-point holes, the podium popup, and back to the menu
// paid by place.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "match/controller/GameController.h"
#include "match_view/game/GameView.h"
#include "match_view/results/BattleRoyaleRewardPopups.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/MatchScene.h"
#include "services/backend/BackendService.h"

namespace fs = std::filesystem;

TEST(BattleRoyaleScene, EverySizePlaysToItsPodiumAndBackToTheMenu) {
    engine::Debug::SetStderrEnabled(false);
    const fs::path dir = fs::temp_directory_path() / "vq-royale-scene";
    fs::remove_all(dir);
    {
        engine::Engine eng(engine::EngineOptions{.dataDir = dir, .assetsDir = VQ_ASSETS_DIR, .headless = true,
                                                 .seed = 17, .version = "1.0.0"});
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

        for (int players : {10, 20, 40}) {
            SCOPED_TRACE(players);
            // The hand-over the menu's battle-royale entry writes.
            hub->GameType = vq::GameType::BattleRoyale;
            hub->BattleRoyale = vq::BattleRoyale(players, false, hub->GameModsSettings);
            hub->BattleRoyale.Players = vq::NewList<std::shared_ptr<vq::BattleRoyalePlayerModel>>();
            hub->BattleRoyale.Players->push_back(std::make_shared<vq::BattleRoyalePlayerModel>(true, 0, "Ana"));
            for (int i = 1; i < players; ++i)
                hub->BattleRoyale.Players->push_back(std::make_shared<vq::BattleRoyalePlayerModel>(false, i % 4, "Bot" + std::to_string(i)));
            const int coinsBefore = hub->Player1->Coins;
            engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
            eng.Step(1.0f / 30);
            ASSERT_EQ(loaded.back(), vq::scenes::GameSceneName);
            eng.RunFor(0.2, 1.0f / 30);
            auto* c = eng.FindFirstActive<vq::GameController>();
            auto* view = c ? dynamic_cast<vq::GameView*>(c->GameView) : nullptr;
            ASSERT_TRUE(view && view->BattleRoyaleScreen);
            EXPECT_EQ(static_cast<int>(view->BattleRoyaleScreen->BattleRoyalePlayers.size()), players);

            int k = 0;
            engine::Ref<vq::EndGamePopupBattleRoyale> popup;
            ASSERT_TRUE(eng.RunUntil(
                [&] {
                    for (auto* p : eng.FindAllActive<vq::EndGamePopupBattleRoyale>()) popup = p;
                    if (popup) return true;
                    vq::GameController* g = eng.FindFirstActive<vq::GameController>();
                    if (!g || !g->gameModel || g->gameModel->IsGameFinished || g->isWaitState || !g->ball ||
                        g->ball->IsMoving || !g->balls.empty())
                        return false;
                    const auto& aims = g->winForces[static_cast<std::size_t>(k++ % 2 ? 2 : 0)];
                    g->MoveBall(aims[static_cast<std::size_t>(k / 2) % aims.size()], false);
                    return false;
                },
                400.0, 1.0f / 30));
            ASSERT_TRUE(eng.RunUntil([&] { return popup && popup->CloseBtn->activeInHierarchy(); }, 10.0, 1.0f / 30));
            const int place = popup->place;
            EXPECT_GE(place, 1);
            EXPECT_LE(place, players);
            popup->OnCloseClick();
            ASSERT_TRUE(eng.RunUntil([&] { return loaded.back() == "Menu"; }, 60.0, 1.0f / 30));
            const int paid = place <= 3 ? hub->BattleRoyale.CoinsPrize[static_cast<std::size_t>(place - 1)] : 0;
            EXPECT_EQ(hub->Player1->Coins, coinsBefore + paid);
        }
        eng.Shutdown();
    }
    vq::BackendService::Configure({});
    fs::remove_all(dir);
    engine::Debug::SetStderrEnabled(true);
}
