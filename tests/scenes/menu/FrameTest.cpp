// The menu frame: the coin count, the tabs with their windows and the badges.

#include "MenuSceneFixture.h"

using namespace vq;
using namespace vq::testing;

namespace {

// Sets the profile's coins and the header label to chosen values, refreshes the header and follows
// the label frame by frame, then taps through the tabs and switches the badges. The label's own
// text is where a count starts and the profile's coins are where it ends, so a test controls both
// ends. Count() packs this into one call and needs the menu open first.
class FrameTest : public MenuSceneTest {
protected:
    /// Shows `from` on the label, sets the profile to `to`, starts a counting refresh and returns every value
    /// the label shows until the count ends.
    std::vector<std::string> Count(int from, int to) {
        Header().CoinsTxt->SetText(std::to_string(from));
        P1().Coins = to;
        std::vector<std::string> shown;
        Header().UpdateCoinsText(true);
        // The first step is written during the refresh call itself, before a frame passes, so it
        // is recorded here.
        shown.push_back(Header().CoinsTxt->text());
        // The cap of 400 frames ends the loop even if a count does not stop; the checks on the
        // last value and on the list's length then report it.
        for (int frame = 0; frame < 400 && Header().IsCountRunning(); ++frame) {
            eng.Step(Frame);
            if (shown.back() != Header().CoinsTxt->text()) shown.push_back(Header().CoinsTxt->text());
        }
        return shown;
    }
};

}  // namespace

TEST_F(FrameTest, TheCoinCountStepsByAHundredthWithAMinimumAndEndsOnTheExactValue) {
    OpenMenu();
    // A hundredth of 15 is below the minimum step of 10, so the label goes 310, 320 and then
    // settles on 315 instead of passing it for good.
    EXPECT_EQ(Count(300, 315), (std::vector<std::string>{"310", "320", "315"}));
    struct Case {
        // The minimum step grows with the distance: 10 up to 1000, 100 above that and 1000 from
        // 25000. So 0 to 1001 steps by 100, 0 to 24999 by its rounded hundredth, 250, and 0 to
        // 150000 by 1500, which is over the minimum. Counting down uses the same sizes with a
        // minus sign.
        int from, to, step;
    } cases[] = {{5000, 4200, -10}, {0, 1000, 10},    {0, 1001, 100},    {0, 24999, 250},
                 {0, 25000, 1000},  {0, 60000, 1000}, {0, 150000, 1500}, {1000, 999, -10},
                 {90000, 0, -1000}, {0, 30001, 1000}, {-5, 5, 10}};
    for (const Case& c : cases) {
        auto shown = Count(c.from, c.to);
        EXPECT_EQ(std::stoi(shown.front()) - c.from, c.step) << c.from << " -> " << c.to;
        EXPECT_EQ(shown.back(), std::to_string(c.to)) << c.from << " -> " << c.to;
        // Steps of about a hundredth of the distance need around 100 values, as 0 to 1000 by 10
        // does; 102 leaves a little room.
        EXPECT_LE(shown.size(), 102u);
    }
}

TEST_F(FrameTest, ARefreshToTheShownValueWritesItOnceAndStillTellsTheButtons) {
    P1().Coins = 420;
    OpenMenu();
    EXPECT_EQ(Header().CoinsTxt->text(), "420");  // written at start, without counting
    int raised = 0;
    // Added after the menu has opened, so the refresh at start is not in the count.
    Header().UpdateCupsAndCoins.Add([&] { ++raised; });
    P1().Cups = 33;
    Header().UpdateCoinsText(true);
    EXPECT_FALSE(Header().IsCountRunning());
    EXPECT_EQ(Header().CoinsTxt->text(), "420");
    EXPECT_EQ(Header().CupsTxt->text(), "33");
    EXPECT_EQ(raised, 1);
    P1().Coins = 500;
    Header().UpdateCoinsText(false);
    EXPECT_EQ(Header().CoinsTxt->text(), "500");
    EXPECT_EQ(raised, 2);
}

TEST_F(FrameTest, ASecondRefreshShowsTheFirstTargetAndCountsOnFromIt) {
    OpenMenu();
    Header().CoinsTxt->SetText("0");
    P1().Coins = 500;
    Header().UpdateCoinsText(true);
    // Long enough to begin the count to 500 but not to finish it: at 10 a step it needs 50 steps.
    Run(0.1);
    P1().Coins = 600;
    Header().UpdateCoinsText(true);
    EXPECT_EQ(Header().CoinsTxt->text(), "510");  // 500 at once, then the first step of 10
    ASSERT_TRUE(RunUntil([&] { return !Header().IsCountRunning(); }, 5));
    EXPECT_EQ(Header().CoinsTxt->text(), "600");
}

TEST_F(FrameTest, AnUnreadableLabelCountsFromZero) {
    OpenMenu();
    // The comma keeps the text from being read as a number, so the count logs the error and starts
    // at 0; its first step towards 100 is 10.
    Header().CoinsTxt->SetText("1,200");
    P1().Coins = 100;
    Header().UpdateCoinsText(true);
    EXPECT_TRUE(log.Contains("Convert Error"));
    EXPECT_EQ(Header().CoinsTxt->text(), "10");
    ASSERT_TRUE(RunUntil([&] { return !Header().IsCountRunning(); }, 5));
    EXPECT_EQ(Header().CoinsTxt->text(), "100");
}

TEST_F(FrameTest, TabsSwitchTheWindowsAndOnlyBackToHomeShowsTheLines) {
    OpenMenu();
    HeaderFooterElements& f = Header();
    int homes = 0;
    f.OpenHome.Add([&] { ++homes; });
    // The three arrays share one order, shop, home, profile, daily missions, leagues, and the
    // index is the tab id.
    const engine::Ref<engine::GameObject> windows[] = {f.ShopWindow, f.HomeWindow, f.ProfileWindow,
                                                       f.DailyMissionsWindow, f.LeaguesWindow};
    const engine::Ref<engine::GameObject> selected[] = {f.ShopActiceBtn, f.HomeActiceBtn, f.ProfileActiceBtn,
                                                        f.DailyMissionsActiveBtn, f.LeaguesActiveBtn};
    const engine::Ref<engine::GameObject> unselected[] = {f.ShopInactiveBtn, f.HomeInactiveBtn, f.ProfileInactiveBtn,
                                                          f.DailyMissionsInactiveBtn, f.LeaguesInactiveBtn};
    EXPECT_TRUE(Shown(f.Lines));
    // Switched on before the loop so that opening the leagues tab, the last one, has a badge to
    // clear.
    f.ShowLeagueIndicator();
    for (int id = 0; id < 5; ++id) {
        Tap(unselected[id].get());
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(Shown(windows[t]), t == id) << id << "/" << t;
            EXPECT_EQ(Shown(selected[t]), t == id) << id << "/" << t;
            EXPECT_EQ(Shown(unselected[t]), t != id) << id << "/" << t;
        }
        EXPECT_FALSE(Shown(f.Lines)) << id;
    }
    EXPECT_EQ(homes, 1);
    EXPECT_FALSE(Shown(f.LeagueIndicator));  // the leagues tab takes its badge away
    // An id outside 0 to 4 is ignored and the leagues window stays open.
    f.OnBtnClick(7);
    EXPECT_TRUE(Shown(f.LeaguesWindow));

    // The first tap selects the Home tab and raises OpenHome; the second, on the selected tab,
    // restores the lines without raising it, so the total is 2 and not 3.
    Tap(f.HomeInactiveBtn.get());
    Tap(f.HomeActiceBtn.get());  // the selected Home tab goes back to the plain home view
    EXPECT_TRUE(Shown(f.Lines));
    EXPECT_TRUE(Shown(f.HomeWindow));
    for (int t = 0; t < 5; ++t) {
        EXPECT_FALSE(Shown(selected[t]));
        EXPECT_TRUE(Shown(unselected[t]));
    }
    EXPECT_EQ(homes, 2);
}

TEST_F(FrameTest, TheWorldTourBadgeStaysWhileTheMissionBadgesAreOn) {
    OpenMenu();
    HeaderFooterElements& f = Header();
    // Both kinds of badge share the first daily missions indicator. Hiding the world tour's leaves
    // it lit while the mission badge is on, and turns it off once that one is hidden.
    f.ShowMonthlyEventIndicator();
    EXPECT_TRUE(Shown(f.DailyMissionsIndicators[0]));
    f.ShowDailyMissionsIndicator();
    f.HideMonthlyEventIndicator();
    EXPECT_TRUE(Shown(f.DailyMissionsIndicators[0]));
    f.HideDailyMissionsIndicator();
    f.ShowMonthlyEventIndicator();
    f.HideMonthlyEventIndicator();
    EXPECT_FALSE(Shown(f.DailyMissionsIndicators[0]));
    f.ChangeStoreIndicatorState(true);
    EXPECT_TRUE(Shown(f.StoreIndicator));
    f.ChangeStoreIndicatorState(false);
    EXPECT_FALSE(Shown(f.StoreIndicator));
}
