/*
 * Checks that SocialSdkService starts the social SDK, reports the activation of the app and holds
 * game time while the SDK hides the game. The fixture installs a fresh SDK object as the current
 * one before a test places the service, and the tests then step frames by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/social/SocialSdkService.h"

using namespace vq;

namespace {

class SocialSdkServiceTest : public ::testing::Test {
protected:
    SocialSdkServiceTest() {
        engine::Debug::SetStderrEnabled(false);
        // Members are built before this body runs, so `sdk` already exists. It must be current
        // before Place, as the service starts up when it is added.
        platform::SocialSdk::SetCurrent(sdk);
    }
    ~SocialSdkServiceTest() override {
        platform::SocialSdk::SetCurrent(nullptr);
        engine::Debug::SetStderrEnabled(true);
    }
    SocialSdkService* Place() {
        return engine::GameObject::Create("SocialSdkService")->AddComponent<SocialSdkService>();
    }

    engine::Engine eng{engine::EngineOptions{}};
    std::shared_ptr<platform::SocialSdk> sdk = platform::SocialSdk::Create();
    engine::LogCapture log;
};

}  // namespace

TEST_F(SocialSdkServiceTest, AwakeStartsTheSdkAndActivatesTheAppOnceItIsInitialised) {
    auto* service = Place();
    EXPECT_EQ(service->transform()->parent()->gameObject()->name, "Orvane Games");
    // Still zero: initialisation finishes during a frame, not inside the call that starts it.
    EXPECT_EQ(sdk->activations(), 0);
    eng.Step(0.1f);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(sdk->activations(), 1);
}

TEST_F(SocialSdkServiceTest, AnSdkAlreadyInitialisedIsOnlyToldOfTheActivation) {
    // Started without the service and finished by the step, so the activation is already counted
    // when Place returns. The later step must not add a second.
    sdk->Init({}, {});
    eng.Step(0.1f);
    Place();
    EXPECT_EQ(sdk->activations(), 1);
    eng.Step(0.1f);
    EXPECT_EQ(sdk->activations(), 1);
}

TEST_F(SocialSdkServiceTest, AFailedInitialisationIsLoggedAndTheGameRunsOn) {
    sdk->SetInitFails(true);
    Place();
    eng.RunFor(0.5);
    EXPECT_EQ(sdk->activations(), 0);
    EXPECT_TRUE(log.Contains("Failed to initialise the social SDK"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SocialSdkServiceTest, GameTimeStandsStillWhileTheSdkHidesTheGame) {
    Place();
    eng.Step(0.1f);
    sdk->HideGame();
    eng.Step(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Taken once the scale is 0, so two more seconds of frames must leave it unchanged.
    const float before = engine::Time::time();
    eng.RunFor(2.0);
    EXPECT_FLOAT_EQ(engine::Time::time(), before);
    sdk->ShowGame();
    eng.Step(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    eng.RunFor(1.0);
    EXPECT_GT(engine::Time::time(), before + 0.9f);
}
