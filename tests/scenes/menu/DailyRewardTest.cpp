// The menu's daily reward control on the virtual clock: the ready mark or the countdown, the week starting
// again after a missed day or the seventh chest, and a clock set back.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"

namespace vq::testing {
namespace {

using platform::DateTime;

class DailyRewardTest : public MenuSceneTest {
protected:
    DailyRewardTest() { SetLocalNow(Local(2026, 3, 13, 22, 54)); }

    /// The week as the daily reward popup leaves it: `day` chests taken, the last on `takenDaysAgo`.
    void Week(int day, int takenDaysAgo) {
        DailyRewardData& r = P1().DailyRewardData;
        r.RewardTaken = NewList<bool>();
        for (int i = 0; i < 7; ++i) r.RewardTaken->push_back(i < day);
        r.Day = day;
        r.Time = r.TimeRewardTaken = DateTime::Today().AddDays(-takenDaysAgo);
    }
    bool Ready() { return Shown(View().DailyRewardTaken); }
    bool Counting() { return Shown(View().DailyRewardTimerBg); }
};

TEST_F(DailyRewardTest, TheReadyMarkOrTheCountdownByTheWeeksState) {
    struct Case {
        const char* name;
        int day, takenDaysAgo;
        bool ready;
        int dayAfter;
    };
    const Case cases[] = {
        {"today's chest taken", 3, 0, false, 3},
        {"yesterday's chest taken", 3, 1, true, 3},
        {"a day missed", 3, 2, true, 0},
        {"the seventh chest today", 7, 0, false, 7},
        {"the seventh chest yesterday", 7, 1, true, 0},
        {"a clock set back after the seventh chest", 7, -1, true, 7},
        {"a chest dated a month ahead", 4, -30, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Week(c.day, c.takenDaysAgo);
        OpenMenu();
        EXPECT_EQ(Ready(), c.ready);
        EXPECT_EQ(Counting(), !c.ready);
        EXPECT_EQ(P1().DailyRewardData.Day, c.dayAfter);
        engine::Object::Destroy(View().gameObject());
        engine::Object::Destroy(Controller().gameObject());
        Run(0.1);
    }
}

TEST_F(DailyRewardTest, TheCountdownRunsToMidnightThenTheNextChestIsReady) {
    Week(7, 0);
    OpenMenu();
    // 22:54 local: 1 hour 6 minutes to midnight.
    EXPECT_EQ(View().DailyRewardTimer->text(), "01:06:00");
    clock->Advance(platform::TimeSpan::FromHours(1));
    Run(0.1);
    EXPECT_EQ(View().DailyRewardTimer->text(), "00:06:00");
    clock->Advance(platform::TimeSpan::FromMinutes(6));
    Run(0.1);
    EXPECT_FALSE(View().IsDailyRewardTimerActive());
    // After midnight the week starts again at its first chest.
    EXPECT_TRUE(Ready());
    EXPECT_EQ(P1().DailyRewardData.Day, 0);
}

}  // namespace
}  // namespace vq::testing
