// The menu's daily reward control and popup on the virtual clock: the ready mark or the countdown, the week
// starting again after a missed day or the seventh chest, a clock set back, and the popup reached with the
// pointer, paying today's chest once.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "engine/ui/Selectable.h"
#include "menu/dailyreward/DailyRewardPopup.h"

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

    daily::DailyRewardPopup& Popup() { return *eng.FindFirstActive<daily::DailyRewardPopup>(); }
    daily::DailyRewardChestItem& Chest(int i) { return *Popup().DailyRewardChestItems[static_cast<std::size_t>(i)]; }
    /// The popup opened with the pointer from the home view's control, grown to full size.
    void OpenPopup() {
        Tap(Child(engine::GameObject::Find("MenuCanvas"), "DailyReward"));
        Run(0.6);
    }
    bool PopupOpen() { return Shown(Popup().FrameBg) && Popup().Frame->transform()->localScale().x > 0.99f; }
    void TapCollect(int i) { Tap(Chest(i).CollectBtn.get()); }
    std::vector<DailyRewardChestState> States() {
        std::vector<DailyRewardChestState> states;
        for (int i = 0; i < 7; ++i) states.push_back(Chest(i).State());
        return states;
    }
};

using enum DailyRewardChestState;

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
        // A chest dated a day ahead counts as taken today (it was); one dated days ahead is brought back to today,
        // so the week goes on at midnight instead of weeks later, and is not paid again today.
        {"a clock set back after the seventh chest", 7, -1, false, 7},
        {"a chest dated a month ahead", 4, -30, false, 4},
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

TEST_F(DailyRewardTest, ThePopupOpensFromTheMenuAndPaysTodaysChestOnce) {
    Week(6, 1);
    P1().Coins = 500;
    OpenMenu();
    ASSERT_TRUE(Ready());
    OpenPopup();
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(Shown(Popup().Header));
    EXPECT_EQ(Popup().PlayerCoins->text(), "500");
    // Six chests taken, the seventh open, on the seventh day's background.
    EXPECT_EQ(States(), (std::vector{Collected, Collected, Collected, Collected, Collected, Collected, Active}));
    EXPECT_EQ(Popup().Bg->sprite(), Popup().BgSprites[1]);
    EXPECT_EQ(Chest(0).TopText->text(), "15 minutes");
    EXPECT_EQ(Chest(6).TopText->text(), "DAY 7");
    EXPECT_TRUE(Chest(6).CollectBtn->IsInteractable());

    const auto version = P1().Version;
    TapCollect(6);
    EXPECT_EQ(P1().Coins, 600);
    EXPECT_EQ(Popup().PlayerCoins->text(), "600");
    EXPECT_EQ(P1().DailyRewardData.Day, 7);
    EXPECT_GT(P1().Version, version);  // saved
    EXPECT_EQ(Chest(6).State(), Collected);
    EXPECT_EQ(Chest(6).TopText->text(), "Money prize");
    EXPECT_EQ(Chest(6).BotomText->text(), "+100");
    EXPECT_FALSE(Shown(Chest(6).CollectBtn->gameObject()));
    // The menu's control turns to its countdown; a second press of the chest (however it comes) pays nothing.
    EXPECT_TRUE(Counting());
    Popup().OnCollectBtnClick(6);
    Popup().OnCollectBtnClick(0);
    EXPECT_EQ(P1().Coins, 600);

    // Closed, the frame shrinks away and the home view takes the pointer again.
    Tap(Child(Popup().Frame.get(), "CloseBtn"));
    Run(0.4);
    EXPECT_FALSE(Shown(Popup().FrameBg));
    EXPECT_FALSE(Shown(Popup().Header));
    EXPECT_FALSE(Shown(Popup().Frame));
    Tap(Child(engine::GameObject::Find("MenuCanvas"), "SettingsBtn"));
    EXPECT_TRUE(Shown(View().SettingsPopup));
}

TEST_F(DailyRewardTest, DayByDayThroughThePopupWithItsPrizes) {
    Week(0, 1);
    OpenMenu();
    OpenPopup();
    EXPECT_EQ(States(), (std::vector{Active, Inactive, Inactive, Inactive, Inactive, Inactive, Inactive}));
    // A closed chest's control does not take the pointer.
    EXPECT_FALSE(Chest(1).CollectBtn->IsInteractable());
    Tap(Chest(1).CollectBtn.get());
    EXPECT_EQ(P1().DailyRewardData.Day, 0);

    TapCollect(0);
    const DateTime now = DateTime::Now();
    EXPECT_EQ(P1().BonusData.BonusCoinsTime, now.AddMinutes(15));
    EXPECT_EQ(States(), (std::vector{Collected, Inactive, Inactive, Inactive, Inactive, Inactive, Inactive}));
    EXPECT_TRUE(Shown(Chest(0).BottomPrizeCoins));
    EXPECT_FALSE(Shown(Chest(0).BottomPrizeCups));
    EXPECT_EQ(Chest(0).BotomText->text(), "x2");

    // 22:54 local: the next chest opens at midnight.
    Tap(Child(Popup().Frame.get(), "CloseBtn"));
    Run(0.4);
    clock->Advance(platform::TimeSpan::FromMinutes(65));
    Run(0.1);
    EXPECT_FALSE(Ready());
    clock->Advance(platform::TimeSpan::FromMinutes(2));
    Run(0.1);
    EXPECT_TRUE(Ready());
    OpenPopup();
    EXPECT_EQ(Chest(1).State(), Active);
    TapCollect(1);
    EXPECT_EQ(P1().BonusData.BonusCoinsTime, DateTime::Now().AddMinutes(30));
    EXPECT_EQ(P1().DailyRewardData.Day, 2);
}

TEST_F(DailyRewardTest, AClockSetBackDaysWhileTheMenuCountsDownIsReadAgain) {
    Week(3, 0);
    OpenMenu();
    ASSERT_TRUE(Counting());
    EXPECT_EQ(View().DailyRewardTimer->text(), "01:06:00");
    // Set back five days: the countdown would show five days and more; the week is read again, today's chest
    // counts as taken on the day the clock shows, and the next opens at its midnight.
    clock->Advance(-platform::TimeSpan::FromDays(5));
    Run(0.1);
    EXPECT_TRUE(Counting());
    EXPECT_EQ(View().DailyRewardTimer->text(), "01:06:00");
    EXPECT_EQ(P1().DailyRewardData.TimeRewardTaken, DateTime::Today());
    OpenPopup();
    EXPECT_EQ(States(), (std::vector{Collected, Collected, Collected, Inactive, Inactive, Inactive, Inactive}));
}

}  // namespace
}  // namespace vq::testing
