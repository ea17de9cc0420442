// The battle royale of each size in the played match scene on the application hub: the line-up the menu hands
// over, the table beside the lane, throws aimed at the 100-point holes, the podium popup, and back to the menu
// paid by place; the rounds' hazards drawn on the lane while they last.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "match/controller/GameController.h"
#include "match_view/game/GameView.h"
#include "match_view/holes/HoleView.h"
#include "match_view/magic/GameViewMagic.h"
#include "match_view/results/BattleRoyaleRewardPopups.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/MatchScene.h"
#include "services/backend/BackendService.h"

namespace fs = std::filesystem;

namespace {

/// A battle royale handed over as the menu's entry writes it.
void HandOverBattleRoyale(vq::ApplicationController& hub, int players) {
    // The hub is filled in place before the match scene loads. BattleRoyale is assigned whole
    // first, so the Players list has to be set after it or the assignment would replace it.
    hub.GameType = vq::GameType::BattleRoyale;
    hub.BattleRoyale = vq::BattleRoyale(players, false, hub.GameModsSettings);
    hub.BattleRoyale.Players = vq::NewList<std::shared_ptr<vq::BattleRoyalePlayerModel>>();
    hub.BattleRoyale.Players->push_back(std::make_shared<vq::BattleRoyalePlayerModel>(true, 0, "Ana"));
    // Starts at 1 because Ana already holds index 0, so the list ends with exactly the asked
    // number of players. For 10 that is Ana and Bot1 to Bot9, with the second argument cycling 1,
    // 2, 3, 0, 1 and so on.
    for (int i = 1; i < players; ++i)
        hub.BattleRoyale.Players->push_back(std::make_shared<vq::BattleRoyalePlayerModel>(false, i % 4, "Bot" + std::to_string(i)));
}

}  // namespace

TEST(BattleRoyaleScene, EverySizePlaysToItsPodiumAndBackToTheMenu) {
    engine::Debug::SetStderrEnabled(false);
    const fs::path dir = fs::temp_directory_path() / "vq-royale-scene";
    // Cleared before the engine starts on it, so that files left by a run that stopped midway do
    // not carry over into this one.
    fs::remove_all(dir);
    {
        // The engine lives in an inner block, so it is destroyed before the backend settings are
        // reset and its data folder is deleted below.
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
        // The empty check comes first because back() on an empty vector is undefined, and the
        // predicate may run before any scene has reported itself.
        ASSERT_TRUE(eng.RunUntil([&] { return !loaded.empty() && loaded.back() == "Menu"; }, 10.0));
        vq::ApplicationController* hub = vq::ApplicationController::Instance();
        ASSERT_NE(hub, nullptr);

        // All three sizes run on one engine and one hub. Each pass starts from the menu the
        // previous pass returned to, and the coins won carry over.
        for (int players : {10, 20, 40}) {
            SCOPED_TRACE(players);
            HandOverBattleRoyale(*hub, players);
            // Read in every pass and before the scene loads, so a charge or payment at any point
            // up to the return to the menu shows in the final comparison.
            const int coinsBefore = hub->Player1->Coins;
            engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
            eng.Step(1.0f / 30);
            ASSERT_EQ(loaded.back(), vq::scenes::GameSceneName);
            eng.RunFor(0.2, 1.0f / 30);
            auto* c = eng.FindFirstActive<vq::GameController>();
            // A missing controller gives a null view here instead of a crash, and the assertion on
            // the next line reports either case.
            auto* view = c ? dynamic_cast<vq::GameView*>(c->GameView) : nullptr;
            ASSERT_TRUE(view && view->BattleRoyaleScreen);
            EXPECT_EQ(static_cast<int>(view->BattleRoyaleScreen->BattleRoyalePlayers.size()), players);

            int k = 0;
            // Held outside the predicate because the popup found there is still needed afterwards
            // for its place and its close button.
            engine::Ref<vq::EndGamePopupBattleRoyale> popup;
            ASSERT_TRUE(eng.RunUntil(
                [&] {
                    for (auto* p : eng.FindAllActive<vq::EndGamePopupBattleRoyale>()) popup = p;
                    if (popup) return true;
                    vq::GameController* g = eng.FindFirstActive<vq::GameController>();
                    // A throw is made only on a frame where the match accepts play and the ball
                    // rests with no others out. On other frames the predicate just lets the
                    // simulation go on.
                    if (!g || !g->gameModel || g->gameModel->IsGameFinished || g->isWaitState || !g->ball ||
                        g->ball->IsMoving || !g->balls.empty())
                        return false;
                    // Throws alternate between holes 0 and 2, and k is already raised when the
                    // next line uses it. The first four throws take hole 0 aim 0, hole 2 aim 1,
                    // hole 0 aim 1 and hole 2 aim 2, wrapping at the list's size. Both lists must
                    // be non-empty for that remainder to be defined.
                    const auto& aims = g->winForces[static_cast<std::size_t>(k++ % 2 ? 2 : 0)];
                    g->MoveBall(aims[static_cast<std::size_t>(k / 2) % aims.size()], false);
                    return false;
                },
                400.0, 1.0f / 30));
            // The popup can be found before its close button is shown, so the button gets a wait
            // of its own.
            ASSERT_TRUE(eng.RunUntil([&] { return popup && popup->CloseBtn->activeInHierarchy(); }, 10.0, 1.0f / 30));
            // Copied before the click, since closing leads to another scene and the prize check
            // runs only after that.
            const int place = popup->place;
            EXPECT_GE(place, 1);
            EXPECT_LE(place, players);
            popup->OnCloseClick();
            ASSERT_TRUE(eng.RunUntil([&] { return loaded.back() == "Menu"; }, 60.0, 1.0f / 30));
            // Places count from 1 and the prize table from 0, so place 1 reads entry 0 and place 3
            // entry 2. From place 4 on nothing is paid, and the table is not read.
            const int paid = place <= 3 ? hub->BattleRoyale.CoinsPrize[static_cast<std::size_t>(place - 1)] : 0;
            EXPECT_EQ(hub->Player1->Coins, coinsBefore + paid);
        }
        // Shut down while the list of loaded scenes still exists: the handler holds it by
        // reference, and as the later local it is destroyed before the engine.
        eng.Shutdown();
    }
    // These settings are set through a static call and outlast the engine, so they are put back
    // for tests that follow in the same process.
    vq::BackendService::Configure({});
    fs::remove_all(dir);
    engine::Debug::SetStderrEnabled(true);
}

TEST(BattleRoyaleScene, TheSharksStormAndRainAreDrawnOnTheLaneWhileTheirHazardsLast) {
    engine::Debug::SetStderrEnabled(false);
    // A folder name different from the other test's, so that neither deletes the other's data when
    // both run at once.
    const fs::path dir = fs::temp_directory_path() / "vq-royale-hazards";
    fs::remove_all(dir);
    {
        engine::Engine eng(engine::EngineOptions{.dataDir = dir, .assetsDir = VQ_ASSETS_DIR, .headless = true,
                                                 .seed = 23, .version = "1.0.0"});
        platform::BackendSettings backend;
        backend.Delay = std::chrono::milliseconds(5);
        vq::BackendService::Configure(backend);
        std::vector<std::string> loaded;
        eng.sceneLoaded().Add([&](const std::string& n) { loaded.push_back(n); });
        vq::scenes::RegisterMatchScene();
        vq::scenes::RegisterBootScene();
        eng.LoadSceneNow(vq::scenes::BootSceneName);
        ASSERT_TRUE(eng.RunUntil([&] { return !loaded.empty() && loaded.back() == "Menu"; }, 10.0));
        vq::ApplicationController* hub = vq::ApplicationController::Instance();
        ASSERT_NE(hub, nullptr);
        HandOverBattleRoyale(*hub, 10);
        engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
        eng.Step(1.0f / 30);
        eng.RunFor(0.2, 1.0f / 30);
        auto* c = eng.FindFirstActive<vq::GameController>();
        auto* view = c ? dynamic_cast<vq::GameView*>(c->GameView) : nullptr;
        ASSERT_TRUE(view && c->gameModel);
        auto* magic = dynamic_cast<vq::GameViewMagic*>(view->magicEffects);
        ASSERT_NE(magic, nullptr) << "the match screen draws its hazards with the magics' effects";
        const engine::Ref<engine::GameObject> rain = magic->Effects[static_cast<std::size_t>(vq::MagicView::Effect::Rain)];
        const engine::Ref<engine::GameObject> storm = magic->Effects[static_cast<std::size_t>(vq::MagicView::Effect::Storm)];
        std::vector<engine::Ref<engine::GameObject>> sharks;
        // Holes without a view or without a shark are skipped, and the count asserted below keeps
        // the later shark checks from passing on an empty list.
        for (vq::Hole* h : view->Holes())
            if (vq::HoleView* hv = vq::HoleView::Of(h); hv && hv->Shark) sharks.push_back(hv->Shark);
        ASSERT_EQ(sharks.size(), 5u);
        // True only if the object exists and it and all its parents are active, so an effect under
        // a hidden parent counts as not shown.
        auto shown = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); };

        // The player tops every round's table by far, so that all four rounds are played; no ball is thrown and
        // each round runs its whole clock.
        int scoredRound = 0;
        // Five entries let rounds 1 to 4 index directly, leaving entry 0 spare.
        std::array<bool, 5> sharksIn{}, stormIn{}, rainIn{};
        ASSERT_TRUE(eng.RunUntil(
            [&] {
                vq::GameController* g = eng.FindFirstActive<vq::GameController>();
                if (!g || !g->gameModel) return false;
                const vq::GameModel& m = *g->gameModel;
                // Capped because the round indexes the arrays above: a value of 5 would write past
                // their end.
                const int round = std::min(m.Round(), 4);
                // Adds the points once a round, on the first frame that sees a new round number.
                // Starting from 0 makes round 1 count as new too.
                if (round != scoredRound && !m.IsGameFinished) {
                    scoredRound = round;
                    for (int i = 0; i < 40; ++i) g->TESTADDPOINTS();
                }
                const float left = g->timer;
                const bool anyShark = std::any_of(sharks.begin(), sharks.end(), shown);
                if (shown(storm)) {
                    stormIn[static_cast<std::size_t>(round)] = true;
                    // EXPECT is used because a failing ASSERT returns without a value, which does
                    // not compile in a lambda returning bool. The limit of 11 leaves a second of
                    // slack over the 10 s window.
                    EXPECT_TRUE(round == 2 && left < 11 && !m.IsGameFinished)
                        << "the storm of round 2's last 10 s, seen in round " << round << " at " << left;
                }
                if (shown(rain)) {
                    rainIn[static_cast<std::size_t>(round)] = true;
                    EXPECT_TRUE(round == 4 && left < 21 && !m.IsGameFinished)
                        << "the rain of round 4's last 20 s, seen in round " << round << " at " << left;
                }
                if (anyShark) {
                    sharksIn[static_cast<std::size_t>(round)] = true;
                    // They go with the round's announcement (round 3) or the unlimited throws' countdown, which
                    // holds the clock at 61 s, within their 1.55 s wind-down.
                    EXPECT_FALSE(round == 1 || (round == 3 && !g->isWaitState) || (round == 4 && left < 61) || m.IsGameFinished)
                        << "sharks seen in round " << round << " at " << left;
                }
                // Waits for the wait state as well as the finished flag, so frames after the
                // finish are still checked against the rules above.
                return m.IsGameFinished && g->isWaitState;
            },
            400.0, 1.0f / 30));
        EXPECT_TRUE(c->gameModel->Player(0).IsWin);
        // The checks during play only catch effects at a wrong time and would pass if none ever
        // appeared. These flags prove that each was drawn.
        EXPECT_TRUE(stormIn[2]) << "the storm was drawn";
        EXPECT_TRUE(rainIn[4]) << "the rain was drawn";
        EXPECT_TRUE(sharksIn[2] && sharksIn[4]) << "the sharks were drawn in rounds 2 and 4";
        EXPECT_FALSE(shown(rain));
        // Two seconds outlast the sharks' wind-down, so any still shown afterwards has failed to
        // leave. The rain gets no such grace and must be gone already.
        eng.RunFor(2.0, 1.0f / 30);
        EXPECT_FALSE(std::any_of(sharks.begin(), sharks.end(), shown));
        eng.Shutdown();
    }
    vq::BackendService::Configure({});
    fs::remove_all(dir);
    engine::Debug::SetStderrEnabled(true);
}
