// The battle royale's and the casual match's reward popups: the podium's place, prizes and music by place, the
// ad's 100 coins, the casual prize and its next match, and every prize paid once.

#include <string>

#include "ResultsFixture.h"

namespace {

using resultstest::ResultsTest;
using vq::GameType;

// The helpers keep one order: Table ranks the line-up, Model builds the finished game, then a
// popup opens and Grant or a button press pays it out. Royale and Casual look the popup up through
// results on each call, so a reference taken before results is rebuilt belongs to the old screen.
class RoyaleRewardTest : public ResultsTest {
protected:
    /// A finished table of 20 in ranking order with the player at `place`.
    void Table(int place) {
        // The player's row comes first in the fresh line-up, which is why front() below picks it.
        hub.MakeBattleRoyaleLineUp(20);
        royaleRows.clear();
        auto rows = *hub.battleRoyale.Players;
        // The player's row moves to its place; the others keep their order.
        auto me = rows.front();
        // Erasing first makes the insert index count only the other 19 rows. For place 7 the row
        // goes in at index 6, behind six others. The place must be from 1 to 20.
        rows.erase(rows.begin());
        rows.insert(rows.begin() + (place - 1), me);
        // Scores fall by 100 a row, from 3000 at place 1 to 1100 at place 20, so they agree with
        // the ranking order. Index 5 and up is eliminated, which puts a player at place 7 out and
        // leaves the podium in.
        for (int i = 0; i < 20; ++i) {
            rows[static_cast<std::size_t>(i)]->Score = 3000 - 100 * i;
            rows[static_cast<std::size_t>(i)]->Position = i + 1;
            rows[static_cast<std::size_t>(i)]->IsEliminated = i >= 5;
        }
        royaleRows = rows;
    }
    vq::EndGamePopupBattleRoyale& Royale() { return static_cast<vq::EndGamePopupBattleRoyale&>(*results->EndGamePopupBattleRoyale); }
    vq::EndGamePopupCasual& Casual() { return static_cast<vq::EndGamePopupCasual&>(*results->EndGamePopupCasual); }
    // An empty reference counts as hidden, so a check for a hidden part also passes when the popup
    // has no such object.
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Payment runs over several frames after the press. The 8 simulated seconds let it finish
    // before a test reads the coins, cups and loaded scene.
    void Grant(vq::RewardPopup& popup) {
        popup.OnCloseBtnClick(nullptr);
        eng.RunFor(8, kFrame);
    }
};

TEST_F(RoyaleRewardTest, TheSequenceOpensTheBattleRoyalesPopup) {
    Table(1);
    Model(GameType::BattleRoyale, 3000, 0, true);
    // Here the end sequence itself has to choose and open the popup; the other tests call Open
    // directly.
    End(6);
    EXPECT_TRUE(Royale().gameObject()->activeSelf());
    EXPECT_EQ(Royale().place, 1);
    EXPECT_FALSE(log.Contains("No reward popup"));
}

TEST_F(RoyaleRewardTest, PrizesAndMusicByPlace) {
    struct Case {
        int place;
        const char* title;
        const char* music;
        int coins, cups;
    };
    // The regular 20-player prizes: 400 / 10, 200 / 6, 100 / 4.
    const Case cases[] = {{1, "Winner Winner Chicken Dinner!", "BattleRoyaleWinner", 400, 10},
                          {2, "No Chicken Dinner For You!", "BattleRoyaleTop3", 200, 6},
                          {3, "No Chicken Dinner For You!", "BattleRoyaleTop3", 100, 4},
                          {7, "No Chicken Dinner For You!", "BattleRoyaleEliminated", 0, 0}};
    // The services and the player's profile outlive a case. The recorded sounds, music and scenes
    // are compared as whole lists, so entries left from the previous place would fail the next
    // one.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.place);
        results = vq::BuildGameViewResults(CanvasRect());
        services.ClearSounds();
        services.music.clear();
        services.scenes.clear();
        // With an ad ready in every case, a missing ad button at place 7 can only come from the
        // place.
        services.rewardedLoaded = true;
        Player1().Coins = 500;
        Player1().Cups = 100;
        Table(k.place);
        // The score repeats Table's formula: place 3 gives 3000 - 200 = 2800, the same as the row
        // at index 2. Only place 1 is passed as a win.
        vq::GameModel& m = Model(GameType::BattleRoyale, 3000 - 100 * (k.place - 1), 0, k.place == 1);
        vq::EndGamePopupBattleRoyale& popup = Royale();
        popup.Open(&m);
        EXPECT_EQ(popup.place, k.place);
        EXPECT_EQ(popup.Title->text(), k.title);
        EXPECT_EQ(services.music, std::vector<std::string>{k.music});
        EXPECT_EQ(popup.winCoins, k.coins);
        EXPECT_EQ(popup.winCups, k.cups);
        EXPECT_EQ(Shown(popup.Chicken), k.place == 1);
        // The whole list is compared, so at place 1 the chicken must be the only sound played by
        // Open.
        EXPECT_EQ(services.sounds == std::vector<std::string>{"Chicken"}, k.place == 1);
        const bool podium = k.place <= 3;
        EXPECT_EQ(Shown(popup.EliminatedBg), !podium);
        EXPECT_EQ(Shown(popup.DoubleRewardBtn), podium) << "no ad from place 4 on";
        for (int i = 0; i < 3; ++i) {
            vq::BattleRoyaleEndPopupPlayer& row = *popup.Players[static_cast<std::size_t>(i)];
            EXPECT_EQ(row.gameObject()->activeSelf(), podium);
            // Off the podium the three rows are hidden, so their contents are not checked.
            if (!podium) continue;
            // Exactly one of the three rows is the player's, and it alone has the green frame.
            EXPECT_EQ(row.IsPlayer, i + 1 == k.place);
            EXPECT_EQ(row.Frame->color(), i + 1 == k.place ? engine::Color(0, 1, 0, 1) : engine::Color::white());
            EXPECT_EQ(row.Score->text(), std::to_string(3000 - 100 * i));
        }
        if (!podium) {
            // The literal 7 fits because place 7 is the only case off the podium; another such
            // case needs its own text.
            EXPECT_EQ(popup.EliminatedTxt->text(), "FINISHED 7");
        }
        Grant(popup);
        EXPECT_EQ(Player1().Coins, 500 + k.coins);
        EXPECT_EQ(Player1().Cups, 100 + k.cups);
        EXPECT_EQ(services.scenes, std::vector<std::string>{"Menu"});
    }
}

TEST_F(RoyaleRewardTest, TheAdAddsAHundredCoinsAndEverythingPaysOnce) {
    services.rewardedLoaded = true;
    Table(2);
    vq::GameModel& m = Model(GameType::BattleRoyale, 2900, 0, false);
    vq::EndGamePopupBattleRoyale& popup = Royale();
    popup.Open(&m);
    // The second Open must be refused with a log entry, and the totals at the end show that it
    // added no prize.
    popup.Open(&m);
    EXPECT_TRUE(log.Contains("already open"));
    popup.OnDoubleRewardBtnClick();
    // This stops the test when no ad was shown, since the callback called below comes with the ad.
    ASSERT_EQ(services.rewardedShows, 1);
    EXPECT_TRUE(Shown(popup.CloseBtn)) << "an ad closed early leaves the close button";
    // The test plays the ad's part and reports the reward: 200 coins for place 2 plus 100 make
    // 300, while the 6 cups stay as they are.
    services.rewardedCallBack();
    EXPECT_EQ(popup.winCoins, 300);
    EXPECT_EQ(popup.Players[1]->Coins->text(), "300");
    EXPECT_TRUE(popup.isAnimActive) << "the reward starts the grant";
    // A repeated report and a close click both arrive while the grant is running. Neither may add
    // another 100 coins or start a second payment.
    services.rewardedCallBack();
    popup.OnCloseClick();
    eng.RunFor(8, kFrame);
    EXPECT_EQ(Player1().Coins, 500 + 300);
    EXPECT_EQ(Player1().Cups, 100 + 6);
    EXPECT_EQ(services.scenes, std::vector<std::string>{"Menu"});
}

TEST_F(RoyaleRewardTest, TheCasualPrizeAndItsNextMatch) {
    // Character 2 costs 20: a win pays 30 coins and 1 cup.
    struct Case {
        const char* what;
        bool win;
        int press;  // 0 close, 1 play again, 2 the ad
        int coins, cups;
        bool nextMatch;
    };
    // The ad adds 10 coins to the win's 30 and no cup. It also leads to the next match, as play
    // again does, while closing does not.
    const Case cases[] = {{"win, close", true, 0, 30, 1, false},
                          {"win, play again", true, 1, 30, 1, true},
                          {"win, ad", true, 2, 40, 1, true},
                          {"loss, close", false, 0, 0, 0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        results = vq::BuildGameViewResults(CanvasRect());
        services.scenes.clear();
        services.rewardedLoaded = true;
        // The hub is shared by the cases, so a next match requested by one would still be set in
        // the following one.
        hub.isCasualMatchActivated = false;
        Player1().Coins = 500;
        Player1().Cups = 100;
        vq::GameModel& m = Model(GameType::OneVsOneCasual, k.win ? 700 : 300, k.win ? 300 : 700, k.win);
        vq::EndGamePopupCasual& popup = Casual();
        popup.Open(&m);
        EXPECT_EQ(Shown(popup.DoubleRewardBtn), k.win);
        EXPECT_EQ(Shown(popup.Prize), k.win);
        EXPECT_EQ(popup.Title->sprite(), popup.TitleSprites[k.win ? 1 : 0]);
        if (k.press == 0) popup.OnCloseClick();
        if (k.press == 1) popup.OnPlayAgainBtnClick();
        if (k.press == 2) {
            popup.OnDoubleRewardBtnClick();
            EXPECT_TRUE(Shown(popup.CloseBtn)) << "an ad closed early leaves the other buttons";
            services.rewardedCallBack();
        }
        // Each of the three ways out hides the play again button at once, before any frame runs.
        EXPECT_FALSE(Shown(popup.PlayAgainBtn));
        // These late presses come after the choice is made. In the "win, close" case play again
        // must no longer request a match, and in all cases the prize is paid once.
        popup.OnPlayAgainBtnClick();
        popup.OnCloseClick();
        eng.RunFor(8, kFrame);
        EXPECT_EQ(hub.isCasualMatchActivated, k.nextMatch);
        EXPECT_EQ(Player1().Coins, 500 + k.coins);
        EXPECT_EQ(Player1().Cups, 100 + k.cups);
        EXPECT_EQ(services.scenes, std::vector<std::string>{"Menu"});
    }
}

}  // namespace
