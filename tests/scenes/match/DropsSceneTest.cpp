// The drops of the played match scene: the spawner is part of "GameScene" with a start point over each of
// holes 0 to 4, and in a 1v1 the computer plays through, drops fall in over their holes with their pictures,
// and none is left on the lane when the match is over.

#include <gtest/gtest.h>

#include <cmath>

#include "BootedMatchFixture.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Transform.h"
#include "match/bot/ComputerOpponent.h"
#include "match/drops/DropSpawner.h"
#include "scenes/game/GameScene.h"

namespace {

class DropsSceneTest : public matchscenetest::BootedMatchTest {
protected:
    DropsSceneTest() : BootedMatchTest("vq-drops-scene-") {}
};

TEST_F(DropsSceneTest, DropsFallInOverTheirHolesAndGoWithTheMatch) {
    vq::ApplicationController* hub = vq::ApplicationController::Instance();
    ASSERT_NE(hub, nullptr);
    hub->GameType = vq::GameType::OneVsOne;
    hub->Player1->Cups = 20;
    engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
    eng.Step(Frame);
    auto* spawner = eng.FindFirstActive<vq::DropSpawner>();
    ASSERT_NE(spawner, nullptr);
    const vq::scenes::GameSceneObjects& scene = vq::scenes::LastGameScene();
    EXPECT_EQ(scene.controller->DropSpawner, spawner);
    ASSERT_EQ(spawner->DropStartPoints.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const engine::Vector3 p = *spawner->StartPoint(i);
        const engine::Vector3 hole = scene.holes[static_cast<std::size_t>(i)]->holeRenderer->transform()->position();
        EXPECT_NEAR(p.x, hole.x, 1e-4f);
        EXPECT_NEAR(p.z, hole.z, 1e-4f);
        EXPECT_GT(p.y, hole.y + 2.4f);
    }
    auto* bot = eng.FindFirstActive<vq::ComputerOpponent>();
    ASSERT_NE(bot, nullptr);
    bot->PlaysBothSides = true;

    // The first drop: dressed with a picture from the drop pictures, resting over its hole after its fall.
    ASSERT_TRUE(eng.RunUntil([&] { return !spawner->DropItems.empty(); }, 300.0, 1.0f / 30));
    engine::Ref<vq::DropItem> first(dynamic_cast<vq::DropItem*>(spawner->DropItems.front()));
    ASSERT_TRUE(first);
    const vq::DropType type = first->DropType;
    engine::SpriteRenderer* look = type >= vq::DropType::GreenTube ? first->ChemicalTubesImage.get()
                                   : type >= vq::DropType::RedLightning ? first->LightningImage.get()
                                                                        : first->PrizeAndBombs.get();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->gameObject()->activeInHierarchy());
    ASSERT_TRUE(look->sprite() && look->sprite()->texture());
    EXPECT_NE(look->sprite()->texture()->file().string().find("Drops"), std::string::npos);
    eng.RunFor(0.55, 1.0f / 60);
    if (first) {
        const engine::Vector3 hole =
            scene.holes[static_cast<std::size_t>(first->HoleId)]->holeRenderer->transform()->position();
        const engine::Vector3 at = first->transform()->position();
        EXPECT_NEAR(at.z, hole.z, 1e-3f);
        EXPECT_LT(std::fabs(at.x - hole.x), 0.05f);
        EXPECT_GT(at.y, hole.y);
        EXPECT_LT(at.y, hole.y + 0.6f);
    }

    // To the end of the match: nothing is left to pick up.
    ASSERT_TRUE(eng.RunUntil([&] { return scene.controller && scene.controller->gameModel->IsGameFinished; }, 1500.0,
                             1.0f / 30));
    eng.Step(Frame);
    eng.Step(Frame);
    EXPECT_TRUE(spawner->DropItems.empty());
    EXPECT_TRUE(spawner->Multipliers.empty());
}

}  // namespace
