/*
 * Steps small visual components by hand through a live engine and reads the result back from
 * transforms, colours and drawn labels. Each test adds its component to a fresh object, runs a
 * known number of 0.02 s frames and works out the expected value from the time that has passed.
 * The grey-and-opacity ramp is the exception: it follows a clock the test sets itself, so stepping
 * frames does not move it on. The fixture owns the engine and puts the process-wide clock and
 * debug output back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/MeshRenderer.h"
#include "framework/utils/ColorUtils.h"
#include "match_view/effects/SmallEffects.h"
#include "platform/time/ManualClock.h"

namespace {

using engine::Vector3;

class SmallEffectsTest : public ::testing::Test {
protected:
    SmallEffectsTest() { engine::Debug::SetStderrEnabled(false); }
    // The engine goes down first, while a clock a test installed is still current. Clock and debug
    // output are static state, so leaving them changed would carry over into the next test in the
    // process.
    ~SmallEffectsTest() override {
        eng.Shutdown();
        platform::Clock::SetCurrent(nullptr);
        engine::Debug::SetStderrEnabled(true);
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }
    static constexpr float kFrame = 1.0f / 50;
    // The fixed seed makes random draws, such as the shake offsets, repeat from run to run.
    engine::Engine eng{engine::EngineOptions{.seed = 9}};
};

TEST_F(SmallEffectsTest, CameraShakeShakesForItsTimeThenRestsWhereItStarted) {
    const Vector3 rest(1, 2, 3);
    auto* go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition(rest);
    auto* shake = go->AddComponent<vq::CameraShake>();
    // A spent timer keeps the first frame still. The object must already stand at its rest
    // position here, because that is where every later check expects it to return.
    shake->shakeTimer = -1;
    Frames(1);
    EXPECT_EQ(vq::CameraShake::myCameraShake, shake);
    // At rest it holds its object in place, whatever moved it.
    go->transform()->SetPosition({5, 5, 5});
    Frames(1);
    EXPECT_EQ(go->transform()->position(), rest);

    // 0.1 s is five frames of 0.02 s, which is the length of the loop below.
    shake->ShakeCamera(0.5f, 0.1f);
    float furthest = 0;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        const Vector3 p = go->transform()->position();
        EXPECT_EQ(p.z, rest.z);
        // The bound grows with the frame count because offsets may add up: after the third frame
        // it is 0.5 * 0.3 * 3 = 0.45. The extra 1e-4 absorbs float rounding.
        EXPECT_LE(std::fabs(p.x - rest.x), 0.5f * 0.3f * (i + 1) + 1e-4f) << "sideways at most 0.3 of the amount a frame";
        furthest = std::max(furthest, Vector3::Distance(p, rest));
    }
    EXPECT_GT(furthest, 0.0f);
    Frames(2);
    EXPECT_EQ(go->transform()->position(), rest) << "back the frame after the time ran out";
}

TEST_F(SmallEffectsTest, ShakeCameraRunsUntilStoppedAndGoesBack) {
    const Vector3 rest(0, 1, 0);
    auto* go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition(rest);
    auto* shake = go->AddComponent<vq::ShakeCamera>();
    Frames(3);
    EXPECT_EQ(go->transform()->position(), rest);
    shake->shakeTimer = 0.05f;
    shake->StartStopCameraShake(0.2f);
    // Twenty frames are 0.4 s, far beyond the 0.05 s on the timer.
    Frames(20);
    EXPECT_TRUE(shake->IsShaking()) << "its timer does not end the shake";
    EXPECT_LT(shake->shakeTimer, 0.0f);
    EXPECT_NE(go->transform()->position(), rest);
    // The position is checked before another frame runs, so the stop itself must put the object
    // back; the frames after it show that nothing moves it again.
    shake->StopCameraShake();
    EXPECT_EQ(go->transform()->position(), rest);
    Frames(3);
    EXPECT_EQ(go->transform()->position(), rest);
}

TEST_F(SmallEffectsTest, ChangeColorEffectRampsGreyAndOpacityOnTheUtcClock) {
    auto clock = std::make_shared<platform::ManualClock>(platform::DateTime(2026, 1, 1));
    platform::Clock::SetCurrent(clock);
    auto* go = engine::GameObject::Create("Glow");
    auto* effect = go->AddComponent<vq::ChangeColorEffect>();
    effect->m_image = go->AddComponent<engine::Image>();
    // The starting grey differs from the low level 0.2, so an image not yet painted can be told
    // from one at the start of its ramp.
    effect->m_image->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    effect->m_colorFrom = 0.2f;
    effect->m_colorTo = 0.8f;
    effect->m_durationMin = 1;
    effect->m_durationMax = 3;
    Frames(2);  // the first fixed step only draws the run's length
    const float run = effect->duration();
    ASSERT_GE(run, 1.0f);
    ASSERT_LE(run, 3.0f);
    EXPECT_EQ(effect->m_image->color(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    for (float part : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(part);
        const auto start = clock->UtcNowTicks();
        // A tick is 100 ns, hence the 1e7. With a run of 2 s, part 0.25 sets the clock 5,000,000
        // ticks on, and the level should be 0.2 + 0.25 * 0.6 = 0.35. Setting the clock back at the
        // end of the pass lets each part count from the same start.
        clock->Set(platform::DateTime(start + static_cast<std::int64_t>(part * run * 1e7)));
        Frames(2);
        const float c = 0.2f + part * 0.6f;
        const engine::Color shown = effect->m_image->color();
        EXPECT_NEAR(shown.r, c, 1e-3f);
        EXPECT_NEAR(shown.a, c, 1e-3f);
        clock->Set(platform::DateTime(start));
    }
    // Past the run: a new length, and the next step starts again from the low level.
    clock->Advance(platform::TimeSpan::FromSeconds(run + 0.5));
    Frames(4);
    EXPECT_NEAR(effect->m_image->color().r, 0.2f, 1e-3f);
}

TEST_F(SmallEffectsTest, ChangeColorDinamicTurnsTheHueOfTheEffectItsLightAndItsMesh) {
    auto* go = engine::GameObject::Create("Spark");
    auto* cycle = go->AddComponent<vq::ChangeColorDinamic>();
    cycle->ParticleSystem = go->AddComponent<engine::ParticleSystem>();
    cycle->ParticleSystem->main().startColor = {1, 0, 0, 1};
    cycle->Light = go->AddComponent<engine::Light>();
    auto* mesh = engine::GameObject::Create("Sphere", go->transform())->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(std::make_shared<engine::Material>());
    cycle->Shpere = mesh;
    cycle->speed = 100;  // 0.01 of a turn a frame
    Frames(10);
    float h = 0, s = 0, v = 0;
    vq::ColorUtils::RGBToHSV(cycle->ParticleSystem->main().startColor, h, s, v);
    EXPECT_NEAR(h, 0.1f, 0.002f);
    EXPECT_EQ(cycle->Light->color(), cycle->ParticleSystem->main().startColor);
    EXPECT_EQ(mesh->material()->color(), cycle->ParticleSystem->main().startColor);
    // Past a full turn the hue starts again from red.
    Frames(95);
    vq::ColorUtils::RGBToHSV(cycle->ParticleSystem->main().startColor, h, s, v);
    EXPECT_LT(h, 0.1f);
}

TEST_F(SmallEffectsTest, FpsMeasuresEveryTwentiethOfASecondAndLabelsIt) {
    auto* go = engine::GameObject::Create("Fps");
    auto* fps = go->AddComponent<vq::Fps>();
    // Three frames in 0.06 s pass the 0.05 s mark and give 50. The next 0.04 s frame is too short
    // to close a measure; a second one makes two frames in 0.08 s, which is 25.
    Frames(3, 0.02f);
    EXPECT_NEAR(fps->value(), 50.0f, 0.5f);
    Frames(1, 0.04f);
    EXPECT_NEAR(fps->value(), 50.0f, 0.5f) << "the measure waits for 0.05 s";
    Frames(1, 0.04f);
    EXPECT_NEAR(fps->value(), 25.0f, 0.5f);
    // Another full measure at 0.02 s a frame brings the value back to 50 before the label is read.
    Frames(3, 0.02f);
    const auto labels = engine::ImmediateGui::RunPass();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "FPS: 50");
    EXPECT_EQ(engine::ImmediateGui::depth(fps), 2);
    EXPECT_EQ(labels[0].style.fontSize, 50);
}

}  // namespace
