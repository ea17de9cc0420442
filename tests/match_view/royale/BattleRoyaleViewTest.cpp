// The battle royale's table and popup on the screen: rows as the table has them (names, flags, the player's
// frame), the elimination line and zone by round, a re-sort at most every 0.5 s, the player's row kept in view
// unless the user scrolled, stamped rows, the final timer's label and the light flashes.

#include <gtest/gtest.h>

#include <filesystem>

#include "match/hub/LocalMatchHub.h"
#include "match/royale/BattleRoyaleTable.h"
#include "match_view/card/CardFixture.h"
#include "match_view/royale/BattleRoyaleViewBuilder.h"

namespace {

// Make builds the chain that the tests drive: the hub owns the participants, the table ranks them,
// and the view draws the table. Tests change scores in the hub's records and then invoke
// ScoreUpdated, which makes the view follow.
class BattleRoyaleViewTest : public cardtest::CardTest {
protected:
    void Make(int players) {
        hub.MakeBattleRoyaleLineUp(players);
        (*hub.battleRoyale.Players)[3]->Country = "xx";
        table = engine::GameObject::Create("Table")->AddComponent<vq::BattleRoyaleTable>();
        // The bot tables are read from disk once and shared by all tests in the run, since they
        // are const.
        static const vq::BattleRoyaleBotTables tables =
            vq::BattleRoyaleBotTables::Load(std::filesystem::path(VQ_ASSETS_DIR) / "match" / "BattleRoyaleBots.json");
        // The table gets its participants before the view binds to it, so that Bind finds rows to
        // draw.
        table->Init(*hub.battleRoyale.Players, vq::BattleRoyaleBotScoreSettings(players, 0, tables));
        view = vq::BuildBattleRoyaleView(CanvasRect(), &characters);
        view->Bind(table);
    }
    /// The names of the rows in the screen's order.
    std::vector<std::string> Order() {
        // The names are read from the row widgets and not from the table, so the result is what
        // the screen shows even while a re-sort is pending.
        std::vector<std::string> out;
        for (const auto& row : view->BattleRoyalePlayers) out.push_back(row->Name->text());
        return out;
    }
    // The index counts from the top of the screen, starting at 0: RowAt(4) is place 5.
    vq::BattleRoyalePlayer& RowAt(int i) { return *view->BattleRoyalePlayers[static_cast<std::size_t>(i)]; }
    // The value grows as the table scrolls down; divided by rowHeight it gives the number of rows
    // scrolled past.
    float ContentY() { return view->BattleRoyalePlayerItemParent->anchoredPosition().y; }

    vq::LocalMatchHub hub;
    vq::BattleRoyaleTable* table = nullptr;
    vq::BattleRoyaleView* view = nullptr;
};

TEST_F(BattleRoyaleViewTest, RowsShowTheirParticipantsAndTheCut) {
    Make(20);
    ASSERT_EQ(view->BattleRoyalePlayers.size(), 20u);
    vq::BattleRoyalePlayer& me = RowAt(0);
    EXPECT_EQ(me.Frame->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(me.Frame->sprite(), me.FrameSprites[1]);
    EXPECT_EQ(RowAt(1).Frame->color(), engine::Color::white());
    EXPECT_EQ(RowAt(1).Name->text(), "Bot 1");
    EXPECT_TRUE(RowAt(8).Flag->gameObject()->activeSelf()) << "de has a flag";
    EXPECT_FALSE(RowAt(3).Flag->gameObject()->activeSelf()) << "a country without a picture hides the flag";
    // The top three mark is checked on both sides of its limit, at place 1 and at place 4.
    EXPECT_TRUE(RowAt(0).Top3Pos->gameObject()->activeSelf());
    EXPECT_FALSE(RowAt(3).Top3Pos->gameObject()->activeSelf());
    EXPECT_EQ(RowAt(4).Position->text(), "5");
    // 20 players in round 2: s = 5, e = 5.
    view->SetBattleRoyaleRedLine(2);
    // The line belongs to the first row of the elimination zone: index 10, which is place 11.
    // Places 11 to 20 have the zone's background.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(RowAt(i).RedLine->activeSelf(), i == 10) << i;
        EXPECT_EQ(RowAt(i).EliminateBg->activeSelf(), i >= 10) << i;
    }
    // The same rows are reused for round 4, so this also checks that the line of round 2 is taken
    // away.
    view->SetBattleRoyaleRedLine(4);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(RowAt(i).RedLine->activeSelf()) << "no line in round 4";
        EXPECT_EQ(RowAt(i).EliminateBg->activeSelf(), i >= 5) << i;
    }
}

TEST_F(BattleRoyaleViewTest, ScoresReSortAtMostEveryHalfSecond) {
    Make(10);
    // The bots get 100 to 900 points, which puts Bot 9 on top and Bot 1 last among them.
    for (int i = 1; i < 10; ++i) (*hub.battleRoyale.Players)[static_cast<std::size_t>(i)]->Score = 100 * i;
    table->ScoreUpdated.Invoke();
    EXPECT_EQ(Order().front(), "Bot 9");
    // Twenty updates within 0.4 s: the first re-sorted, the rest wait for the window to close.
    vq::BattleRoyalePlayerModel& low = *(*hub.battleRoyale.Players)[1];
    // The wait lets the 0.5 s window opened by the sort above run out, so the first update in the
    // loop can re-sort at once.
    eng.RunFor(0.6, kFrame);
    for (int k = 0; k < 20; ++k) {
        low.Score = 2000 + k;
        table->ScoreUpdated.Invoke();
        eng.RunFor(0.02, kFrame);
    }
    EXPECT_EQ(Order().front(), "Bot 1") << "the first of the twenty re-sorted";
    // The score rises from 2000 to 2019 over the loop. Seeing the last value proves that texts are
    // refreshed on every update, even when the order has to wait.
    EXPECT_EQ(RowAt(0).Score->text(), "2019") << "scores show at once";
    (*hub.battleRoyale.Players)[2]->Score = 5000;
    table->ScoreUpdated.Invoke();
    // Bot 2 already has 5000 points against 2019, yet it is not moved up before the window closes.
    EXPECT_EQ(Order().front(), "Bot 1") << "inside the window the order waits";
    // No further update is sent here: the pending re-sort has to run by itself as the frames pass.
    eng.RunFor(0.6, kFrame);
    EXPECT_EQ(Order().front(), "Bot 2") << "and follows once it closes";
}

TEST_F(BattleRoyaleViewTest, ThePlayersRowStaysInViewUnlessTheUserScrolled) {
    Make(40);
    EXPECT_EQ(ContentY(), 0) << "the player's row is in view at the top";
    // The player falls to place 30.
    for (int i = 1; i < 40; ++i) (*hub.battleRoyale.Players)[static_cast<std::size_t>(i)]->Score = i < 30 ? 1000 : 0;
    // Bots 1 to 29 have 1000 points and bots 30 to 39 have none, so 500 points put the player
    // behind exactly 29 rows.
    table->PlayerRow()->Score = 500;
    table->ScoreUpdated.Invoke();
    const float rows = ContentY() / view->rowHeight;
    EXPECT_GT(rows, 20) << "scrolled down to the player";
    EXPECT_FLOAT_EQ(rows, std::round(rows)) << "whole rows in view";
    // A user scroll 2 s before a re-sort keeps the table where the user left it.
    view->BattleRoyalePlayerItemParent->SetAnchoredPosition({0, 0});
    // Moving the content does not count as a user scroll here, so the test reports one by hand.
    view->OnScroll();
    eng.RunFor(2, kFrame);
    // 400 points still lie between 0 and 1000, so the player stays at place 30 and only the recent
    // scroll can hold the table at the top.
    table->PlayerRow()->Score = 400;
    table->ScoreUpdated.Invoke();
    EXPECT_EQ(ContentY(), 0);
    // This makes 3.5 s since the scroll, past the 3 s limit. The scores are unchanged, so the
    // update alone is enough to bring the player's row back into view.
    eng.RunFor(1.5, kFrame);
    table->ScoreUpdated.Invoke();
    EXPECT_GT(ContentY(), 20 * view->rowHeight) << "3 s after the scroll the table follows the player again";
}

TEST_F(BattleRoyaleViewTest, RowsThatGoOutAreStamped) {
    Make(10);
    for (int i = 1; i < 10; ++i) (*hub.battleRoyale.Players)[static_cast<std::size_t>(i)]->Score = 100 * i;
    // The player leads with 5000, so the table stays at the top, where places 6 and 7 are in view.
    // Bots 9 to 6 follow, and Bots 5 to 1 take places 6 to 10.
    table->PlayerRow()->Score = 5000;
    // After round 2 of 10 the last five places are out.
    EXPECT_FALSE(table->CheckElimination(3));
    // The elimination check comes first because Ranked stamps the rows that are already out.
    view->Ranked(3);
    EXPECT_EQ(RowAt(9).Name->text(), "Bot 1");
    EXPECT_FALSE(RowAt(9).gameObject()->activeSelf()) << "only the rows in view are drawn";
    EXPECT_NEAR(RowAt(9).Eliminated->color().a, 1.0f, 0.01f) << "a row out of view shows its stamp at once";
    // The walk from the top stamps place 6 first and place 7 a quarter second later.
    vq::BattleRoyalePlayer& first = RowAt(5);
    vq::BattleRoyalePlayer& second = RowAt(6);
    // The stamp of place 7 is switched on at once although it fades in later, so only its alpha
    // tells how far it has come.
    EXPECT_TRUE(second.Eliminated->gameObject()->activeSelf());
    EXPECT_FALSE(RowAt(4).Eliminated->gameObject()->activeSelf());
    // At 0.8 s the second stamp is only as far as the first was at 0.55 s. At 1.1 s it has had
    // 0.85 s and is complete.
    eng.RunFor(0.8, kFrame);
    EXPECT_NEAR(first.Eliminated->color().a, 1.0f, 0.01f);
    EXPECT_LT(second.Eliminated->color().a, 0.9f) << "the second stamp comes 0.25 s later";
    eng.RunFor(0.3, kFrame);
    EXPECT_NEAR(second.Eliminated->color().a, 1.0f, 0.01f);
}

TEST_F(BattleRoyaleViewTest, TheFinalTimerAndTheFlashes) {
    Make(10);
    vq::BattleRoyalePopup& popup = *view->BattleRoyalePopup;
    // The popup goes through its phases in order: waiting, the countdown, get ready for unlimited
    // throws, and the final timer.
    popup.FirstOpen(true);
    EXPECT_EQ(popup.Text->text(), "WAITING FOR PLAYERS...");
    popup.Prepare();
    popup.SetTimer1(5);
    EXPECT_EQ(popup.Timer1->text(), "5");
    popup.SecondOpen(true);
    // SetTimer1 writes to the label of the current phase: Timer1 before SecondOpen,
    // GetReadyUnlimitedTimer after it.
    popup.SetTimer1(3);
    EXPECT_EQ(popup.GetReadyUnlimitedTimer->text(), "3");
    EXPECT_EQ(popup.Text->text(), "GET READY FOR UNLIMITED THROWS");
    popup.SecondOpen(false);
    popup.ThirdOpen(true);
    // The final timer runs for 10 s and its label drops the fraction: 9.9 s left reads 00:09.
    // After 3.3 s, 6.7 s are left, which reads 00:06 and sets the bar to 6.7 / 10 = 0.67.
    eng.RunFor(0.1, kFrame);
    EXPECT_EQ(popup.Timer2Text->text(), "00:09");
    eng.RunFor(3.2, kFrame);
    EXPECT_EQ(popup.Timer2Text->text(), "00:06");
    EXPECT_NEAR(popup.Timer2->value(), 0.67f, 0.03f);

    view->FlashActive(true);
    int seen = 0, most = 0;
    // The lights are counted after every frame. A maximum of 1 shows both that lights come on and
    // that no two are lit in the same frame.
    for (int f = 0; f < 300; ++f) {
        eng.Step(kFrame);
        int on = 0;
        for (const auto& flash : view->FlashEffectObjects) on += flash->activeSelf() ? 1 : 0;
        seen += on;
        most = std::max(most, on);
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(most, 1) << "one light at a time";
    view->FlashActive(false);
    // Switching the flashes off must also hide a light that is lit at that moment.
    for (const auto& flash : view->FlashEffectObjects) EXPECT_FALSE(flash->activeSelf());
}

}  // namespace
