// The menu's daily challenge button on the virtual clock: ready or counting down the 24 hours after the last
// challenge, pressed with the pointer, over clock changes and damaged stored times.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "menu/dailyreward/DailyChallengeMenuButton.h"

namespace vq::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

class DailyChallengeButtonTest : public MenuSceneTest {
protected:
    DailyChallengeButtonTest() { SetLocalNow(Local(2026, 3, 13, 9, 0)); }

    daily::DailyChallengeMenuButton& Button() {
        return *Child(engine::GameObject::Find("MenuCanvas"), "DailyChallengeBtn")
                    ->GetComponent<daily::DailyChallengeMenuButton>();
    }
    bool Locked() { return Shown(Button().Timer); }
    bool ReadyShown() { return Shown(Button().Indicator) && Shown(Button().Play) && Button().Btn->IsInteractable(); }
    void Press() {
        Tap(Button().gameObject());
        Run(1.2);
    }
};

TEST_F(DailyChallengeButtonTest, ReadyOrCountingDownByTheLastChallenge) {
    struct Case {
        const char* name;
        DateTime last;
        bool locked;
        const char* timer;
        bool broughtBack;
    };
    const DateTime now = DateTime::Now();
    const Case cases[] = {
        {"played 30 hours ago", now.AddHours(-30), false, "", false},
        {"played exactly a day ago", now.AddHours(-24), false, "", false},
        {"played 23 hours ago", now.AddHours(-23), true, "01:00:00", false},
        {"played 10 seconds ago", now.AddSeconds(-10), true, "23:59:50", false},
        // A clock set back after playing, or a damaged profile: a day from now at the most.
        {"played 3 hours ahead of the clock", now.AddHours(3), true, "24:00:00", true},
        {"a time at the end of the calendar", DateTime::MaxValue(), true, "24:00:00", true},
        // 05:00 UTC is 07:00 here: two hours ago.
        {"stored in UTC", DateTime(2026, 3, 13, 5, 0, 0, platform::DateTimeKind::Utc), true, "22:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P1().DailyChallengeTime = c.last;
        const auto version = P1().Version;
        OpenMenu();
        EXPECT_EQ(Locked(), c.locked);
        EXPECT_EQ(ReadyShown(), !c.locked);
        if (c.locked) {
            EXPECT_EQ(Button().TimerTxt->text(), c.timer);
        }
        EXPECT_EQ(P1().DailyChallengeTime, c.broughtBack ? DateTime::Now() : c.last);
        if (c.broughtBack) {
            EXPECT_GT(P1().Version, version);
        }
        // The pointer starts the challenge only when it is ready.
        Press();
        EXPECT_EQ(matches.size(), c.locked ? 0u : 1u);
        if (!matches.empty()) {
            // The match scene replaced the menu.
            EXPECT_EQ(matches.back().type, GameType::DailyChallenge);
        } else {
            engine::Object::Destroy(View().gameObject());
            engine::Object::Destroy(Controller().gameObject());
            engine::Object::Destroy(engine::GameObject::Find("MenuCanvas"));
        }
        matches.clear();
        Run(0.1);
    }
}

TEST_F(DailyChallengeButtonTest, TheCountdownRunsOutThenThePointerStartsTheChallenge) {
    P1().DailyChallengeTime = DateTime::Now().AddHours(-22).AddMinutes(-30);
    OpenMenu();
    EXPECT_EQ(Button().TimerTxt->text(), "01:30:00");
    clock->Advance(TimeSpan::FromMinutes(89));
    Run(0.1);
    EXPECT_EQ(Button().TimerTxt->text(), "00:01:00");
    EXPECT_TRUE(Locked());
    // Set back an hour while it counts (a time-zone change): the wait does not grow past a day.
    clock->Advance(-TimeSpan::FromHours(1));
    Run(0.1);
    EXPECT_EQ(Button().TimerTxt->text(), "01:01:00");
    clock->Advance(TimeSpan::FromMinutes(61));
    Run(0.1);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(ReadyShown());
    Press();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].type, GameType::DailyChallenge);
}

TEST_F(DailyChallengeButtonTest, AClockSetBackWhileCountingLocksNoLongerThanADay) {
    P1().DailyChallengeTime = DateTime::Now().AddHours(-2);
    OpenMenu();
    EXPECT_EQ(Button().TimerTxt->text(), "22:00:00");
    clock->Advance(-TimeSpan::FromDays(3));
    Run(0.1);
    EXPECT_EQ(Button().TimerTxt->text(), "24:00:00");
    EXPECT_EQ(P1().DailyChallengeTime, DateTime::Now());
    // The controller's own rule agrees with the button.
    Controller().OnDailyChallangeClick();
    Run(1.2);
    EXPECT_TRUE(matches.empty());
    clock->Advance(TimeSpan::FromHours(24));
    Run(0.1);
    EXPECT_TRUE(ReadyShown());
}

TEST_F(DailyChallengeButtonTest, TheDebugResetMakesItPlayableAtOnce) {
    P1().DailyChallengeTime = DateTime::Now().AddHours(-1);
    OpenMenu();
    ASSERT_TRUE(Locked());
    Button().ResetDailyChallenge();
    EXPECT_TRUE(ReadyShown());
    EXPECT_EQ(P1().DailyChallengeTime, DateTime::Now().AddHours(-49));
    // A time at the start of the calendar cannot go two days further back.
    const DateTime played = P1().DailyChallengeTime;
    P1().DailyChallengeTime = DateTime::MinValue();
    Button().ResetDailyChallenge();
    EXPECT_EQ(P1().DailyChallengeTime, DateTime::MinValue());
    P1().DailyChallengeTime = played;
    Press();
    EXPECT_EQ(matches.size(), 1u);
}

}  // namespace
}  // namespace vq::testing
