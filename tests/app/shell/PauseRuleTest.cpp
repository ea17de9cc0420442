/*
 * Drives an ApplicationController through pauses and resumes on a clock moved by hand, and records
 * what it sends through OnFocus: true for a pause, false for a resume. The clock must be installed
 * and the network marked unreachable before the controller is created.
 */
#include <gtest/gtest.h>

#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/ManualClock.h"
#include "platform/time/TimeZone.h"

using namespace vq;

namespace {
class PauseRuleTest : public ::testing::Test {
protected:
    PauseRuleTest() {
        engine::Debug::SetStderrEnabled(false);
        // The clock is already built here although it is declared further down, as member
        // initialisers run before the constructor's body.
        platform::Clock::SetCurrent(clock);
        eng.facts().reachability = engine::NetworkReachability::NotReachable;
        hub = engine::GameObject::Create("hub")->AddComponent<ApplicationController>();
        hub->OnFocus.Add([this](bool paused) { notices.push_back(paused); });
    }
    ~PauseRuleTest() override {
        platform::Clock::SetCurrent(nullptr);
        engine::Debug::SetStderrEnabled(true);
    }
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(
        platform::DateTime(2026, 5, 4, 10, 0, 0, 0, platform::DateTimeKind::Utc));
    engine::Engine eng;
    ApplicationController* hub;
    std::vector<bool> notices;
};
}  // namespace

TEST_F(PauseRuleTest, TheWholePauseLengthDecidesTheResumeNotice) {
    struct Case {
        int seconds;
        bool resumeNotice;
    } cases[] = {{5, false}, {14, false}, {20, true}, {65, true}, {16 * 60, true}, {61 * 60, true}};
    for (auto c : cases) {
        // The cases share one controller, so notices from the case before must go.
        notices.clear();
        hub->OnApplicationPause(true);
        EXPECT_TRUE(hub->isPause);
        clock->Advance(platform::TimeSpan::FromSeconds(c.seconds));
        hub->OnApplicationPause(false);
        EXPECT_FALSE(hub->isPause);
        std::vector<bool> expected{true};
        if (c.resumeNotice) expected.push_back(false);
        EXPECT_EQ(notices, expected) << c.seconds << " s";
    }
}

TEST_F(PauseRuleTest, AResumeWithoutAPauseSaysNothing) {
    hub->OnApplicationPause(false);
    EXPECT_TRUE(notices.empty());
}
