/*
 * Checks that SocialSdk hands its callbacks to a main-thread queue instead of calling them on the
 * spot. Tests pass it the poster of a ManualMainThread and compare the state before and after
 * Drain; one relies on the engine's own main thread and Step instead. DependencyCheck differs in
 * that it answers on a worker thread, so its test waits for it. The fixture's LogCapture collects
 * the log lines that are checked along the way.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "platform/social/DependencyCheck.h"
#include "platform/social/PlatformApp.h"
#include "platform/social/SocialSdk.h"

using namespace platform;

namespace {

/// A main thread run by hand: posted work waits until Drain.
struct ManualMainThread {
    std::vector<std::function<void()>> queue;
    SocialSdk::Poster poster() {
        // The returned function points back to this object, so it must not be called once the
        // object is gone.
        return [this](std::function<void()> fn) { queue.push_back(std::move(fn)); };
    }
    void Drain() {
        // Taking the queue out first lets a running function post more: the new work waits for the
        // next Drain and does not disturb this loop.
        auto items = std::move(queue);
        queue.clear();
        for (auto& f : items) f();
    }
};

class SocialSdkTest : public ::testing::Test {
protected:
    SocialSdkTest() { engine::Debug::SetStderrEnabled(false); }
    ~SocialSdkTest() override { engine::Debug::SetStderrEnabled(true); }
    ManualMainThread main;
    engine::LogCapture log;
};

}  // namespace

TEST_F(SocialSdkTest, InitialisationEndsOnTheMainThreadAndThenTheAppCanBeActivated) {
    auto sdk = SocialSdk::Create(main.poster());
    int completions = 0;
    sdk->Init([&] { ++completions; }, {});
    sdk->Init([&] { ++completions; }, {});  // still initialising: ignored
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_EQ(completions, 0);
    main.Drain();
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sdk->ActivateApp());
    EXPECT_EQ(sdk->activations(), 1);
    sdk->Init([&] { ++completions; }, {});  // already initialised: ignored
    main.Drain();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("Social SDK: initialised"));
    EXPECT_TRUE(log.Contains("Social SDK: app activated"));
}

TEST_F(SocialSdkTest, AFailedInitialisationStillCompletesButLeavesTheSdkUnusable) {
    auto sdk = SocialSdk::Create(main.poster());
    sdk->SetInitFails(true);
    bool completed = false;
    sdk->Init([&] { completed = true; }, {});
    main.Drain();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_FALSE(sdk->ActivateApp());
    EXPECT_EQ(sdk->activations(), 0);
    EXPECT_TRUE(log.Contains("initialisation failed"));
    // It may be tried again.
    sdk->SetInitFails(false);
    // Both callbacks are empty here, which Init has to accept.
    sdk->Init({}, {});
    main.Drain();
    EXPECT_TRUE(sdk->IsInitialized());
}

TEST_F(SocialSdkTest, ItsScreensReportHidingAndShowingTheGameOncePerChange) {
    auto sdk = SocialSdk::Create(main.poster());
    std::vector<bool> shown;
    sdk->Init({}, [&](bool isGameShown) { shown.push_back(isGameShown); });
    main.Drain();
    sdk->HideGame();
    sdk->HideGame();
    // The state changes at once, while the report waits in the queue. The second HideGame changes
    // nothing and adds no report.
    EXPECT_FALSE(sdk->gameShown());
    EXPECT_TRUE(shown.empty());  // not inside the call
    main.Drain();
    sdk->ShowGame();
    main.Drain();
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST_F(SocialSdkTest, WorkPostedForADroppedSdkDoesNothing) {
    auto sdk = SocialSdk::Create(main.poster());
    bool completed = false;
    sdk->Init([&] { completed = true; }, {});
    // The queue still holds the work of Init, which has to notice that its sdk is gone.
    sdk.reset();
    main.Drain();
    EXPECT_FALSE(completed);
}

TEST_F(SocialSdkTest, WithoutAPosterItReportsThroughTheEnginesMainThread) {
    // Without a poster the reports go to this engine's main thread and run when it steps, so
    // `completed` is still false before Step.
    engine::Engine eng{engine::EngineOptions{}};
    auto sdk = SocialSdk::Create();
    bool completed = false;
    sdk->Init([&] { completed = true; }, {});
    EXPECT_FALSE(completed);
    eng.Step(1.0f / 60);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(sdk->IsInitialized());
}

TEST_F(SocialSdkTest, DependencyCheckAnswersOnAWorkerThread) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        DependencyCheck check(status);
        std::atomic<bool> answered{false};
        std::thread::id answerThread;
        // Neither case expects this value, so a callback that never ran cannot pass for a right
        // answer.
        DependencyStatus got = DependencyStatus::UnavailableOther;
        check.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
            got = s;
            answerThread = std::this_thread::get_id();
            // Set last: the atomic store makes the two plain writes above visible to a thread that
            // reads it as true.
            answered = true;
        });
        check.Wait();
        ASSERT_TRUE(answered);
        EXPECT_EQ(got, status);
        EXPECT_NE(answerThread, std::this_thread::get_id());
        EXPECT_TRUE(log.Contains("dependencies checked: " + std::string(ToString(status))));
    }
    EXPECT_EQ(DependencyCheck::Current(), DependencyCheck::Current());
}

TEST_F(SocialSdkTest, DependencyStatusNamesAndTheDefaultApp) {
    EXPECT_EQ(ToString(DependencyStatus::Available), "Available");
    EXPECT_EQ(ToString(DependencyStatus::UnavailableUpdaterequired), "UnavailableUpdaterequired");
    // A number outside the enumeration falls back to the name UnavailableOther.
    EXPECT_EQ(ToString(static_cast<DependencyStatus>(99)), "UnavailableOther");
    auto app = PlatformApp::DefaultInstance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app, PlatformApp::DefaultInstance());
}
