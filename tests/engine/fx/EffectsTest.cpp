/*
 * Checks particle effects, renderers, trails and decal projectors, and the pass that tells
 * components when a renderer comes into or leaves the view. Most tests build an object, change it
 * and step the engine in short frames of 0.01 s, since the state of effects and trails moves on
 * with engine time. Visibility differs: it is worked out when a renderer is asked or when the pass
 * is run by hand, and a component on the same object logs what it is told.
 */
#include <gtest/gtest.h>

#include "../core/EngineFixture.h"
#include "engine/fx/Camera.h"
#include "engine/fx/DecalProjector.h"
#include "engine/fx/IRendererVisibilityHandler.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"

using namespace engine;

namespace {
constexpr float kFrame = 0.01f;

class EffectsTest : public EngineTest {
protected:
    // Builds an effect that stays silent until played, so each test decides when it starts. It
    // emits for 1 s and its particles live 0.5 s, so without looping it is over about 1.5 s after
    // Play.
    ParticleSystem* Effect(const char* name, Transform* parent = nullptr, bool loop = false) {
        auto* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().loop = loop;
        ps->main().duration = 1.0f;
        ps->main().startLifetime = 0.5f;
        ps->main().playOnAwake = false;
        return ps;
    }
};
}  // namespace

TEST_F(EffectsTest, AParticleEffectEmitsThenFadesOutThenStops) {
    auto* ps = Effect("burst");
    eng.Step(kFrame);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    // At 1.05 s the emission of 1 s is over, but particles born near its end live until about 1.5
    // s. The next 0.5 s leads to 1.55 s, when none is left.
    eng.RunFor(1.05, kFrame);
    EXPECT_FALSE(ps->isEmitting());  // the emission lasted its duration
    EXPECT_TRUE(ps->isPlaying());    // the last particles still live
    eng.RunFor(0.5, kFrame);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->plays(), 1);
}

TEST_F(EffectsTest, StopClearAndPauseAndChildren) {
    auto* parent = Effect("win", nullptr, true);
    auto* child = Effect("sparks", parent->transform(), true);
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Play(false);  // already running: not restarted
    EXPECT_EQ(parent->plays(), 1);

    // Stop without arguments reaches the children and only ends the emission, so the child still
    // counts as playing while its particles live.
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(child->isPlaying());
    // With the emission already ended, clearing the last particles leaves nothing to play, which
    // makes the child stopped.
    parent->Clear();
    EXPECT_TRUE(child->isStopped());

    parent->Play();
    // The first argument keeps the call from the children: the child, started again by the
    // parent's Play, goes on emitting.
    parent->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isEmitting());

    child->Pause();
    float at = child->time();
    eng.RunFor(0.3, kFrame);
    // Compared exactly, since a paused effect's time must not move at all in the 30 frames
    // between.
    EXPECT_EQ(child->time(), at);
    EXPECT_TRUE(child->isPaused());
    child->Play(false);
    EXPECT_TRUE(child->isEmitting());
}

TEST_F(EffectsTest, PlayOnAwakeStartsWhenShownAndHidingStops) {
    auto* go = GameObject::Create("rain");
    auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake by default
    EXPECT_FALSE(ps->isPlaying());                  // the builder may still turn that off
    // Play on awake takes effect in the first step, not in AddComponent, which leaves time to
    // change the settings.
    eng.Step(kFrame);
    EXPECT_TRUE(ps->isPlaying());
    go->SetActive(false);
    EXPECT_TRUE(ps->isStopped());
    go->SetActive(true);
    eng.Step(kFrame);
    // Hiding stopped the effect for good, so showing it again counts as a second play and not as a
    // resumed first one.
    EXPECT_EQ(ps->plays(), 2);

    auto* quiet = Effect("quiet");
    quiet->gameObject()->SetActive(false);
    quiet->gameObject()->SetActive(true);
    eng.Step(kFrame);
    EXPECT_TRUE(quiet->isStopped());
    quiet->renderer()->SetMaterial(std::make_shared<Material>("glow"));
    EXPECT_EQ(quiet->GetComponent<ParticleSystemRenderer>()->sharedMaterial()->name(), "glow");
}

TEST_F(EffectsTest, RenderersOwnTheirMaterialCopyAndHaveWorldBounds) {
    auto shared = std::make_shared<Material>("theme");
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // material() gives the renderer a copy of its own on which to set the colour, so b and the
    // shared material stay white. Code that means to change all users must go through the shared
    // one.
    a->material()->SetColor(Color::red());
    EXPECT_EQ(b->currentMaterial()->color(), Color::white());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(a->currentMaterial()->color(), Color::red());

    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 1, 1});
    a->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    // The local half sizes (1, 0.5) become (2, 0.5) with the scale, and the quarter turn about z
    // swaps them to (0.5, 2) in the world.
    a->SetLocalBounds({{0, 0, 0}, {1, 0.5f, 0.5f}});
    auto box = a->bounds();
    EXPECT_NEAR(box.center.x, 10, 1e-4f);
    EXPECT_NEAR(box.extents.x, 0.5f, 1e-4f);  // the long side now stands upright
    EXPECT_NEAR(box.extents.y, 2.0f, 1e-4f);

    auto* s = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    // 200 by 100 pixels give half sizes of 1 and 0.5, which is 100 pixels to a unit.
    s->SetSprite(Sprite::Create("coin", 200, 100));
    auto sb = s->bounds();
    EXPECT_NEAR(sb.extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(sb.extents.y, 0.5f, 1e-5f);
}

TEST_F(EffectsTest, TrailsForgetOldPointsAndProjectorsClampTheirFade) {
    auto* trail = GameObject::Create("ball")->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    for (int i = 0; i < 20; ++i) {
        trail->transform()->SetPosition({0, 0, float(i)});
        eng.Step(kFrame);
    }
    // A trail of 0.1 s at 0.01 s a frame holds ten frames of points, and one more at the border,
    // out of the 20 laid down.
    EXPECT_LE(trail->points().size(), 11u);
    EXPECT_EQ(trail->points().back().position, Vector3(0, 0, 19));
    trail->Clear();
    // Switched off before the step, which would otherwise lay down a new point at once.
    trail->SetEmitting(false);
    eng.Step(kFrame);
    EXPECT_TRUE(trail->points().empty());

    auto* projector = GameObject::Create("spot")->AddComponent<DecalProjector>();
    // The fade is kept within 0 to 1: 1.5 becomes 1 and -1 becomes 0.
    projector->SetFadeFactor(1.5f);
    EXPECT_EQ(projector->fadeFactor(), 1.0f);
    projector->SetFadeFactor(-1);
    EXPECT_EQ(projector->fadeFactor(), 0.0f);
}

namespace {
// Keeps the notices in the order they came, so a repeated or missing one shows in the list.
class VisibilityLog : public Component, public IRendererVisibilityHandler {
public:
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("invisible"); }
};
}  // namespace

TEST_F(EffectsTest, TheVisibilityPassReportsRenderersComingIntoAndLeavingTheView) {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->transform()->SetPosition({0, 0, -10});
    auto* go = GameObject::Create("prize");
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto* log = go->AddComponent<VisibilityLog>();
    // Frames that draw nothing work nothing out and tell nobody; asking works it out at once.
    eng.Step(kFrame);
    EXPECT_TRUE(log->seen.empty());
    EXPECT_TRUE(renderer->isVisible());
    struct Case {
        Vector3 position;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},
        {{0, 0, -20}, false},   // behind the camera
        {{100, 0, 0}, false},   // far off to the side
        {{3.6f, 0, 0}, true},   // its edge just inside the view (half width 3.25 at 10)
        {{3.6f, 0, 0}, true},   // unchanged: nothing told
        {{0, 0, 2000}, false},  // beyond the far plane
    };
    for (const auto& c : cases) {
        go->transform()->SetPosition(c.position);
        eng.Step(kFrame);
        EXPECT_EQ(renderer->isVisible(), c.visible) << c.position.x << " " << c.position.z;
        // Stepping alone sends no notice here, so the pass is run by hand for each case.
        Renderer::RefreshVisibility();
    }
    go->transform()->SetPosition({0, 0, 0});
    Renderer::RefreshVisibility();
    // No pass follows, so the last "invisible" in the log must come from the deactivation itself.
    go->SetActive(false);
    EXPECT_FALSE(renderer->isVisible());
    // Only changes are told: the origin gives visible, z = -20 invisible, x = 100 nothing as it
    // was already out, x = 3.6 visible, its repeat nothing, z = 2000 invisible, the return to the
    // origin visible, and hiding the object invisible.
    EXPECT_EQ(log->seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible",
                                                   "invisible"}));
}

TEST_F(EffectsTest, NoCameraSeesNothingAndFreedRenderersLeaveThePass) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    auto* go = GameObject::Create("prize");
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto* log = go->AddComponent<VisibilityLog>();
    Renderer::RefreshVisibility();
    // The only camera is off, so there is no view to be in, and the next pass reports the prize as
    // gone.
    cam->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    Renderer::RefreshVisibility();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"visible", "invisible"}));
    // Renderers made and freed in their hundreds (balls thrown headless) leave no trace in the next pass.
    cam->SetEnabled(true);
    for (int i = 0; i < 500; ++i) {
        // The step in each round lets the destruction happen before the next ball is made, so the
        // balls come and go one by one.
        Object::Destroy(GameObject::Create("ball")->AddComponent<MeshRenderer>()->gameObject());
        eng.Step(kFrame);
    }
    Renderer::RefreshVisibility();
    // The prize is back in view of the camera switched on again, which adds exactly one notice
    // after 500 freed renderers.
    EXPECT_EQ(log->seen, (std::vector<std::string>{"visible", "invisible", "visible"}));
}
