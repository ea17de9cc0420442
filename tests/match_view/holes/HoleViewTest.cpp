/*
 * Checks what one hole shows on the board: the carrot, the shark, the block, the score view, the
 * hit effect and the snow recolouring. Each test builds a hole by hand through Make, calls the
 * view directly, then lets game time pass and reads the state of the child objects. The hole's id
 * matters, because the carrot and shark positions are looked up by it and some ids have none.
 * Movement takes time, so those checks depend on how long the test runs between call and check.
 */
#include <gtest/gtest.h>

#include "match_view/ViewFixture.h"
#include "match_view/holes/HoleView.h"

namespace {

using engine::Vector3;

class HoleViewTest : public viewtest::ViewTest {
protected:
    /// A hole of the given id with every visual.
    vq::HoleView* Make(int id) {
        auto* go = engine::GameObject::Create("Hole" + std::to_string(id));
        hole = go->AddComponent<vq::Hole>();
        hole->id = id;
        hole->holeRenderer = go->AddComponent<engine::MeshRenderer>();
        for (const char* name : {"Blue", "Red", "N0"}) hole->holeMaterials.push_back(std::make_shared<engine::Material>(name));
        // ResetColor comes after the materials are added, so the hole already has its full list
        // when the colour is set.
        hole->ResetColor();
        auto* view = go->AddComponent<vq::HoleView>();
        for (auto* slot : {&view->block, &view->Carrot, &view->Shark, &view->NormalScoreView, &view->TenScoreView})
            *slot = engine::GameObject::Create("Visual", go->transform());
        // The carrot and the ten score view start hidden while the block and the normal score view
        // start shown; the tests rely on these starting states.
        view->Carrot->SetActive(false);
        view->TenScoreView->SetActive(false);
        view->HitEffect = engine::GameObject::Create("Hit", go->transform())->AddComponent<engine::ParticleSystem>();
        // Without this the effect could start by itself, and the isPlaying check after CatchBall
        // would prove nothing.
        view->HitEffect->main().playOnAwake = false;
        return view;
    }
    vq::Hole* hole = nullptr;
};

TEST_F(HoleViewTest, CarrotRisesAndGoesBackThenHides) {
    vq::HoleView* v = Make(1);
    v->ChangeCarrotState(true);
    EXPECT_TRUE(v->Carrot->activeSelf());
    RunSeconds(0.6);
    EXPECT_EQ(v->Carrot->transform()->localPosition(), v->carrotEndPos[1]);
    v->ChangeCarrotState(false);
    // At 0.55 s the carrot is back at its start position but still active; it is hidden within the
    // next 0.1 s. Hiding it any earlier would cut the descent short.
    RunSeconds(0.55);
    EXPECT_EQ(v->Carrot->transform()->localPosition(), v->carrotStartPos[1]);
    EXPECT_TRUE(v->Carrot->activeSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(v->Carrot->activeSelf());
}

TEST_F(HoleViewTest, SharkSplashesOnlyOnTheWayUpAndHolesWithoutVisualsIgnoreThem) {
    vq::HoleView* v = Make(4);
    v->MoveShark(true);
    RunSeconds(0.6);
    EXPECT_EQ(v->Shark->transform()->localPosition(), (Vector3{0, 0.7824f, -0.567f}));
    // The splash is one of two clips, so the sum is compared: 1 after the rise, and still 1 after
    // the descent.
    const int splashes = Count("SharkWater1") + Count("SharkWater2");
    EXPECT_EQ(splashes, 1);
    v->MoveShark(false);
    RunSeconds(0.6);
    EXPECT_EQ(v->Shark->transform()->localPosition(), (Vector3{0, 0.41f, -0.795f}));
    EXPECT_EQ(Count("SharkWater1") + Count("SharkWater2"), 1);

    vq::HoleView* six = Make(6);  // no carrot or shark positions for hole 6
    six->MoveShark(true);
    six->ChangeCarrotState(true);
    EXPECT_FALSE(six->Carrot->activeSelf());
}

TEST_F(HoleViewTest, TogglesViewsAndTheHitEffect) {
    vq::HoleView* v = Make(2);
    // ChangeBlockState takes no target state and only flips the current one, so the block that
    // Make leaves shown is hidden first and shown by the second call.
    v->ChangeBlockState();
    EXPECT_FALSE(v->block->activeSelf());
    v->ChangeBlockState();
    EXPECT_TRUE(v->block->activeSelf());
    // With the second flag true, the third one chooses the view: true gives the ten score view,
    // false the normal one. With the second flag false the call leaves both as they were.
    v->SetScoreView(false, true, true);
    EXPECT_TRUE(v->TenScoreView->activeSelf());
    EXPECT_FALSE(v->NormalScoreView->activeSelf());
    v->SetScoreView(true, false, true);  // no special view: nothing changes
    EXPECT_TRUE(v->TenScoreView->activeSelf());
    v->SetScoreView(false, true, false);
    EXPECT_TRUE(v->NormalScoreView->activeSelf());

    // The event is raised on the hole, not on the view, and no frame has run since Make, so the
    // view must already be listening by then.
    hole->CatchBall.Invoke(2, nullptr);
    EXPECT_TRUE(v->HitEffect->isPlaying());

    hole->SetHoleColor(true);
    // Snow switches the active colour off and turns the current material white, while the material
    // at index 1 is still "Red" in the hole's list.
    v->SnowEffect();
    EXPECT_FALSE(hole->IsColorActive);
    EXPECT_EQ(hole->holeRenderer->currentMaterial()->color(), engine::Color::white());
    EXPECT_EQ(hole->holeMaterials[1]->name(), "Red");
    v->ChangeHoleRendererState();
    EXPECT_FALSE(hole->gameObject()->activeSelf()) << "an extra hole's surface and zone go together";
}

}  // namespace
