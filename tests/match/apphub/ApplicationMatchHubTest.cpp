/*
 * Checks that the match works on the application controller's own fields and not on copies of
 * them. One test adds a controller and compares addresses, so that a write on either side shows on
 * the other; the second adds none and finds the match keeping records of its own. The captured log
 * tells the two cases apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "match/apphub/ApplicationMatchHub.h"
#include "match/models/GameModel.h"

namespace {

class ApplicationMatchHubTest : public ::testing::Test {
protected:
    ApplicationMatchHubTest() { engine::Debug::SetStderrEnabled(false); }
    ~ApplicationMatchHubTest() override {
        // The engine shuts down while `log` and `matchHub` are still alive and stderr output is
        // still off.
        eng.Shutdown();
        engine::Debug::SetStderrEnabled(true);
    }
    vq::ApplicationController* MakeHub() {
        // Set before the controller is added, so that it finds no network from its first moment.
        eng.facts().reachability = engine::NetworkReachability::NotReachable;
        auto* hub = engine::GameObject::Create("hub")->AddComponent<vq::ApplicationController>();
        hub->Player1 = std::make_shared<vq::Player>();
        hub->Player2 = std::make_shared<vq::Player>();
        hub->Player1->GamesPlayed = 30;
        return hub;
    }
    engine::LogCapture log;
    engine::Engine eng;
    vq::ApplicationMatchHub matchHub;
};

TEST_F(ApplicationMatchHubTest, TheMatchReadsAndWritesTheHubsOwnFields) {
    vq::ApplicationController* hub = MakeHub();
    hub->GameType = vq::GameType::OneVsOneCasual;
    hub->GameThemeId = 4;
    hub->IsStrongBot = true;
    EXPECT_EQ(&matchHub.Player1(), hub->Player1.get());
    EXPECT_EQ(&matchHub.Player2(), hub->Player2.get());
    EXPECT_EQ(matchHub.GameType(), vq::GameType::OneVsOneCasual);
    EXPECT_EQ(matchHub.GameThemeId(), 4);
    EXPECT_EQ(&matchHub.Tournament(), &hub->Tournament);
    EXPECT_EQ(&matchHub.FocusChanged(), &hub->OnFocus);

    vq::GameModel model(vq::GameType::OneVsOneCasual, matchHub);
    EXPECT_TRUE(model.IsBotStrong);
    EXPECT_FALSE(hub->IsStrongBot);  // the one-shot flag is used up in the hub itself
    EXPECT_EQ(model.Player(0).Player, hub->Player1.get());
    EXPECT_FALSE(log.Contains("without the application hub"));
}

TEST_F(ApplicationMatchHubTest, WithoutAHubTheMatchKeepsRecordsOfItsOwn) {
    EXPECT_EQ(matchHub.GameType(), vq::GameType::OneVsOne);
    matchHub.IsStrongBot() = true;
    EXPECT_TRUE(matchHub.IsStrongBot());
    matchHub.SaveProfileData();
    EXPECT_EQ(matchHub.FriendOpponentId(), 0);
    // The five accesses above log one error between them, not one each.
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
}

}  // namespace
