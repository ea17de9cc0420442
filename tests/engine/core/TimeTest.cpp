/*
 * Drives the engine clock with chosen frame lengths and checks how scaled time, unscaled time,
 * fixed steps and time since a scene load follow from them. A counting component in the first
 * scene shows how often fixed updates run and which delta they see.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace {
class FixedCounter : public Component {
public:
    int fixed = 0;
    float lastFixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Read inside a fixed update, the delta is the fixed step of 0.02, not the length of the
        // frame around it.
        lastFixedDelta = Time::deltaTime();
    }
};
}  // namespace

TEST_F(EngineTest, ScaledAndUnscaledTimeAdvance) {
    eng.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    Time::SetTimeScale(0.5f);
    eng.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    // 0.1 at full speed plus 0.1 * 0.5 gives 0.15, while unscaled time counts both frames whole.
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    Time::SetTimeScale(0);
    eng.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.3f);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(EngineTest, FixedStepsRunFiftyTimesASecondOfGameTime) {
    auto* f = GameObject::Create("f")->AddComponent<FixedCounter>();
    eng.Step(0.016f);  // starts the component
    f->fixed = 0;
    eng.RunFor(1.0, 1.0f / 60.0f);
    // One second in steps of 0.02 makes 50; one more or less is allowed for the remainder carried
    // between frames.
    EXPECT_NEAR(f->fixed, 50, 1);
    EXPECT_FLOAT_EQ(f->lastFixedDelta, 0.02f);
}

TEST_F(EngineTest, AMinuteOfPlayRunsFast) {
    GameObject::Create("f")->AddComponent<FixedCounter>();
    eng.RunFor(60.0);
    EXPECT_NEAR(Time::time(), 60.0f, 0.02f);
    EXPECT_NEAR(Time::frameCount(), 3600, 1);
}

TEST_F(EngineTest, TimeSinceLevelLoadRestartsWithEachScene) {
    SceneManager::RegisterScene("S", [] {});
    eng.RunFor(1.0);
    SceneManager::LoadScene("S");
    eng.Step(0.1f);
    // The load is carried out within this step, so its 0.1 s does not count for the new scene.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-5);
    eng.Step(0.1f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-5);
}
