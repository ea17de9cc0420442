/*
 * Tests the popup that ends a match: how it works out stars, cups and coins, how a rewarded ad
 * adds to them, and how closing pays them out. Open builds a finished match and hands it to the
 * popup, which fixes the prize at that moment; Close then starts the grant and runs the clock for
 * a given time. Effects are read from the fake services, which record sounds, posts, scenes and ad
 * callbacks, and from the hub's players. A popup accepts one opening only, so tests that loop over
 * cases build the results view anew each time.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ResultsFixture.h"

namespace {

using resultstest::ResultsTest;
using vq::GameType;

// Adds league helpers and a direct way to open the popup. In the tests that leave the profile
// alone, the player starts with 100 cups and 500 coins.
class EndGamePopupTest : public ResultsTest {
protected:
    /// Opens the popup for a finished match as the sequence does, without the banner's wait.
    vq::EndGamePopup& Open(GameType type, int local, int other, bool localWins) {
        vq::GameModel& m = Model(type, local, other, localWins);
        Popup().Open(&m);
        return Popup();
    }
    bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }
    // Finds a row by id and gives -1 when there is none, a value that cannot be mistaken for the
    // cups of the rows set up here.
    int LeagueCups(int id) {
        for (const auto& row : *Player1().LeaguesData->Players)
            if (row.Id == id) return row.Cups;
        return -1;
    }
    // Sets up a rival with id 3 and 50 cups, and the player's own row with id 0 and 20 cups. Only
    // the own row may change when a prize is paid.
    void League(bool active) {
        auto league = std::make_shared<vq::LeaguesData>();
        league->IsLeagueActive = active;
        league->Players->push_back(vq::LeaguePlayer("Rival", "de", 50, 3, 1, vq::LeaguePosition::Top, 0, 0));
        league->Players->push_back(vq::LeaguePlayer("Ana", "us", 20, 0, 2, vq::LeaguePosition::Top, 0, 0));
        Player1().LeaguesData = league;
    }
};

// A win earns 3 stars from a margin of 300, or 1000 in Blitz, and 2 stars below it; a loss earns
// 1. The title index is one less than the stars. Cups are 1 or 2, doubled by an open cups window,
// but a fixed 4 in the world tour. Coins start from 10, or 20 below 40 cups, or 30 in the world
// tour, and the character may add more: 39 cups with character 2 give 20 + 20 = 40, and an open
// coins window raises that to 60.
TEST_F(EndGamePopupTest, PrizeByResultMarginAndBonusWindows) {
    struct Case {
        const char* name;
        GameType type;
        bool worldTour;
        int local, other;
        bool localWins;
        int profileCups, characterId;
        int coinsWindowSeconds, cupsWindowSeconds;  ///< time left in each window (0: closed)
        int stars, title, cups, coins;
    };
    const Case cases[] = {
        {"1v1 by 299", GameType::OneVsOne, false, 599, 300, true, 100, 2, 0, 0, 2, 1, 1, 30},
        {"1v1 by 300", GameType::OneVsOne, false, 600, 300, true, 100, 2, 0, 0, 3, 2, 2, 30},
        {"1v1 behind, opponent surrendered", GameType::OneVsOne, false, 100, 900, true, 100, 2, 0, 0, 2, 1, 1, 30},
        {"Blitz by 999", GameType::Blitz, false, 1999, 1000, true, 100, 2, 0, 0, 2, 1, 1, 30},
        {"Blitz by 1000", GameType::Blitz, false, 2000, 1000, true, 100, 2, 0, 0, 3, 2, 2, 30},
        {"39 cups, free character", GameType::OneVsOne, false, 900, 300, true, 39, 0, 0, 0, 3, 2, 2, 20},
        {"40 cups, free character", GameType::OneVsOne, false, 900, 300, true, 40, 0, 0, 0, 3, 2, 2, 10},
        {"character outside the table", GameType::OneVsOne, false, 900, 300, true, 40, 30, 0, 0, 3, 2, 2, 10},
        {"coins window 61 s", GameType::OneVsOne, false, 900, 300, true, 39, 2, 61, 0, 3, 2, 2, 60},
        {"coins window 59 s", GameType::OneVsOne, false, 900, 300, true, 39, 2, 59, 0, 3, 2, 2, 40},
        {"cups window 61 s", GameType::OneVsOne, false, 900, 300, true, 100, 2, 0, 61, 3, 2, 4, 30},
        {"cups window 59 s", GameType::OneVsOne, false, 900, 300, true, 100, 2, 0, 59, 3, 2, 2, 30},
        {"cups window an hour and 30 s", GameType::OneVsOne, false, 900, 300, true, 100, 2, 0, 3630, 3, 2, 2, 30},
        {"Blitz with both windows", GameType::Blitz, false, 1100, 1000, true, 10, 1, 120, 120, 2, 1, 2, 50},
        {"world tour by 10 with both windows", GameType::OneVsOne, true, 510, 500, true, 10, 2, 120, 120, 2, 1, 4, 50},
        {"world tour by 3000", GameType::OneVsOne, true, 3500, 500, true, 100, 2, 0, 0, 3, 2, 4, 50},
        {"1v1 lost", GameType::OneVsOne, false, 300, 900, false, 100, 2, 120, 120, 1, 0, 0, 0},
        {"world tour lost", GameType::OneVsOne, true, 300, 900, false, 100, 2, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A popup that has been opened refuses a second opening, so every case needs its own view.
        results = vq::BuildGameViewResults(CanvasRect());
        Player1().Cups = c.profileCups;
        Player1().CharacterId = c.characterId;
        // Both windows are measured from one reading of the clock. The rows stay a second or more
        // away from the one-minute edge, since time moves on before the popup opens; the exact
        // edge is tested separately with a fixed time.
        const platform::DateTime now = platform::DateTime::Now();
        Player1().BonusData.BonusCoinsTime = now.AddSeconds(c.coinsWindowSeconds);
        Player1().BonusData.BonusCupsTime = now.AddSeconds(c.cupsWindowSeconds);
        hub.isMonthlyEventGame = c.worldTour;
        vq::EndGamePopup& popup = Open(c.type, c.local, c.other, c.localWins);
        EXPECT_EQ(popup.stars, c.stars);
        EXPECT_EQ(popup.Title->sprite(), popup.TitleSprites[static_cast<std::size_t>(c.title)]);
        EXPECT_EQ(popup.winCups, c.cups);
        EXPECT_EQ(popup.winCoins, c.coins);
        EXPECT_EQ(popup.WinCups->text(), "X" + std::to_string(c.cups));
        EXPECT_EQ(popup.WinCoins->text(), std::to_string(c.coins));
        // A loss offers free coins and a win offers more of the prize, so exactly one of the two
        // texts shows.
        EXPECT_EQ(popup.isFreeCoins, !c.localWins);
        EXPECT_EQ(Shown(popup.FreeCoinsTxt), !c.localWins);
        EXPECT_EQ(Shown(popup.DoubleRewardTxt), c.localWins);
        EXPECT_EQ(Shown(popup.Prize), c.localWins);
        EXPECT_EQ(popup.Stars->isPlaying(), c.localWins);
        EXPECT_EQ(popup.WorldTourScore->gameObject()->activeSelf(), c.worldTour);
        EXPECT_EQ(popup.Title->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
        // The balances are still those from before the match; the prize is not added until the
        // popup closes.
        EXPECT_EQ(popup.PlayerCups->text(), std::to_string(c.profileCups));
        EXPECT_EQ(popup.PlayerCoins->text(), "500");
    }
}

TEST_F(EndGamePopupTest, CardsShowBothSidesAndTheStarsLightAfterASecond) {
    // The margin is 330, just past the 300 needed for the third star.
    vq::EndGamePopup& popup = Open(GameType::OneVsOne, 640, 310, true);
    EXPECT_EQ(popup.Player1->Name->text(), "Ana");
    EXPECT_EQ(popup.Player2->Name->text(), "Bot");
    EXPECT_EQ(popup.Player2->Flag->sprite()->name(), "de");
    EXPECT_FALSE(popup.StarController->gameObject()->activeSelf());
    // The stars are still hidden after 99 frames and must be there after 101, which leaves a frame
    // on either side of the one-second mark.
    Frames(99);
    EXPECT_FALSE(popup.StarController->gameObject()->activeSelf());
    Frames(2);
    ASSERT_TRUE(popup.StarController->gameObject()->activeSelf());
    int lit = 0;
    for (const auto& star : popup.StarController->StarItems) lit += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, 3);
    Frames(100);
    EXPECT_EQ(popup.Player1->Score->text(), "640");
    EXPECT_EQ(popup.Player2->Score->text(), "310");
    // The scores are also written to both players' tournament data, not only to the cards.
    EXPECT_EQ(Player1().TournamentData.TournamentScore, 640);
    EXPECT_EQ(hub.player2.TournamentData.TournamentScore, 310);
}

// The extra is the base without the character's share. At 40 cups it is 10, although the prize
// itself is larger.
TEST_F(EndGamePopupTest, AdRewardOfAWinPaysTheBaseOnceMore) {
    struct Case {
        const char* name;
        bool worldTour;
        int profileCups;
        int extra;
    };
    const Case cases[] = {{"below 40 cups", false, 39, 20}, {"40 cups", false, 40, 10}, {"world tour", true, 40, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results = vq::BuildGameViewResults(CanvasRect());
        Player1().Cups = c.profileCups;
        hub.isMonthlyEventGame = c.worldTour;
        // Set before opening, so the button is offered from the start.
        services.rewardedLoaded = true;
        services.ClearSounds();
        vq::EndGamePopup& popup = Open(GameType::OneVsOne, 900, 300, true);
        const int before = popup.winCoins;
        EXPECT_TRUE(Shown(popup.DoubleRewardBtn));
        popup.OnDoubleRewardBtnClick();
        EXPECT_FALSE(Shown(popup.DoubleRewardBtn));
        EXPECT_FALSE(popup.isShowBtn);
        EXPECT_FALSE(services.needResponse);
        EXPECT_EQ(services.sounds, std::vector<std::string>{"Click"});
        // The fake service only stores the callback, so the test decides when the ad counts as
        // watched and how often it is reported.
        ASSERT_TRUE(services.rewardedCallBack);
        services.rewardedCallBack();
        services.rewardedCallBack();  // reported twice: paid once
        EXPECT_EQ(popup.winCoins, before + c.extra);
        EXPECT_EQ(popup.WinCoins->text(), std::to_string(before + c.extra));
        // The ad raises the coins only; the cups keep the value they had at opening.
        EXPECT_EQ(popup.winCups, c.worldTour ? 4 : 2);
        EXPECT_EQ(Player1().Coins, 500);  // the grant waits for the close button
        // A newly loaded ad does not bring the used button back.
        services.adLoaded.Invoke(true);
        EXPECT_FALSE(Shown(popup.DoubleRewardBtn));
    }
}

TEST_F(EndGamePopupTest, AdAfterALossPaysTenCoinsStraightAway) {
    services.rewardedLoaded = true;
    vq::EndGamePopup& popup = Open(GameType::Blitz, 300, 900, false);
    popup.OnDoubleRewardBtnClick();
    // Read after the press, so the difference below counts the saves made by the reward alone.
    const int saves = hub.saves;
    services.rewardedCallBack();
    services.rewardedCallBack();
    EXPECT_EQ(Player1().Coins, 510);
    EXPECT_EQ(hub.saves, saves + 1);
    EXPECT_EQ(popup.PlayerCoins->text(), "510");
    // The ten coins go straight to the balance and never into the prize, so closing has nothing
    // left to pay: no post is made and the coins stay at 510.
    EXPECT_EQ(popup.winCoins, 0);
    Close();
    EXPECT_EQ(services.scenes, std::vector<std::string>{"Menu"});
    EXPECT_TRUE(services.posts.empty());
    EXPECT_EQ(Player1().Coins, 510);
}

TEST_F(EndGamePopupTest, AdButtonFollowsAvailabilityUntilUsedAndNeedsALoadedAd) {
    vq::EndGamePopup& popup = Open(GameType::OneVsOne, 900, 300, true);
    EXPECT_FALSE(Shown(popup.DoubleRewardBtn));
    // The event only switches the button's visibility. Whether an ad can be shown is a separate
    // flag, still false here, which is why the press below has no effect.
    services.adLoaded.Invoke(true);
    EXPECT_TRUE(Shown(popup.DoubleRewardBtn));
    services.adLoaded.Invoke(false);
    EXPECT_FALSE(Shown(popup.DoubleRewardBtn));
    // Pressed while no ad is loaded: nothing happens.
    popup.OnDoubleRewardBtnClick();
    EXPECT_EQ(services.rewardedShows, 0);
    EXPECT_TRUE(popup.isShowBtn);
    // Pressed during the grant: nothing happens either.
    services.rewardedLoaded = true;
    // Starts the grant and leaves it half a second in, well before the prize is paid.
    Close(0.5);
    popup.OnDoubleRewardBtnClick();
    EXPECT_EQ(services.rewardedShows, 0);
}

TEST_F(EndGamePopupTest, GrantPaysOnceAfterTheFlightAndAddsTheCupsToTheOwnLeagueRow) {
    League(true);
    vq::EndGamePopup& popup = Open(GameType::OneVsOne, 900, 300, true);  // 2 cups, 30 coins
    Close(0.15);  // both cups made, neither flying yet
    Close(0.0);   // a second press is ignored
    EXPECT_TRUE(popup.isAnimActive);
    EXPECT_FALSE(popup.transform()->Find("CloseBtn")->gameObject()->activeSelf());
    // Nothing is paid while the prize flies.
    EXPECT_EQ(Player1().Cups, 100);
    ASSERT_EQ(popup.cups.size(), 2u);
    // Two cups stand side by side, 75 to the left and right of the centre.
    EXPECT_EQ(popup.cups[0]->transform()->localPosition(), engine::Vector3(-75, 0, 0));
    EXPECT_EQ(popup.cups[1]->transform()->localPosition(), engine::Vector3(75, 0, 0));
    // Long enough for all cups and coins to land, after which the grant pays and the menu is
    // loaded.
    eng.RunFor(8, kFrame);
    EXPECT_TRUE(popup.isGranted());
    EXPECT_EQ(Player1().Cups, 102);
    EXPECT_EQ(Player1().Coins, 530);
    // The own row goes from 20 to 22, while the rival's stays at 50.
    EXPECT_EQ(LeagueCups(0), 22);
    EXPECT_EQ(LeagueCups(3), 50);
    EXPECT_EQ(popup.coins.size(), 30u);
    EXPECT_EQ(popup.PlayerCups->text(), "102");
    EXPECT_EQ(popup.PlayerCoins->text(), "530");
    // The weekly entry carries the cups won in this match, not the new total.
    EXPECT_EQ(services.posts, (std::vector<std::string>{"total", "weekly 2"}));
    EXPECT_EQ(services.scenes, std::vector<std::string>{"Menu"});
    // Thirty coins fly, but their sound is played once for the whole group.
    EXPECT_EQ(std::count(services.sounds.begin(), services.sounds.end(), "Coins"), 1);
    EXPECT_GE(hub.saves, 1);
    // Every flown item reached its completion handler.
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
}

TEST_F(EndGamePopupTest, FourCupsStandAtFourPlacesAndAnInactiveLeagueIsLeftAlone) {
    // An inactive league keeps its rows as they are, so the own row stays at 20. The weekly post
    // is still sent with the 4 cups.
    League(false);
    hub.isMonthlyEventGame = true;
    vq::EndGamePopup& popup = Open(GameType::OneVsOne, 900, 300, true);
    Close(0.35);  // four cups made one every 0.1 s; the first leaves at 0.4 s
    ASSERT_EQ(popup.cups.size(), 4u);
    const engine::Vector3 places[] = {{-75, 0, 0}, {75, 0, 0}, {0, -105, 0}, {0, 105, 0}};
    // Places are given out in the order the cups are made: left, right, below, above.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup.cups[static_cast<std::size_t>(i)]->transform()->localPosition(), places[i]);
    eng.RunFor(8, kFrame);
    EXPECT_EQ(Player1().Cups, 104);
    EXPECT_EQ(LeagueCups(0), 20);
    EXPECT_EQ(services.posts, (std::vector<std::string>{"total", "weekly 4"}));
}

TEST_F(EndGamePopupTest, ALossClosesStraightToTheMenu) {
    Open(GameType::OneVsOne, 300, 900, false);
    const int saves = hub.saves;
    // There is no prize to fly, so the menu must load almost at once, with nothing saved or
    // posted.
    Close(0.05);
    EXPECT_EQ(services.scenes, std::vector<std::string>{"Menu"});
    EXPECT_EQ(Player1().Cups, 100);
    EXPECT_EQ(Player1().Coins, 500);
    EXPECT_EQ(hub.saves, saves);
    EXPECT_TRUE(services.posts.empty());
}

TEST_F(EndGamePopupTest, ASecondOpeningIsRefused) {
    services.rewardedLoaded = true;
    vq::EndGamePopup& popup = Open(GameType::OneVsOne, 900, 300, true);
    // The refused call must leave the first opening intact. The ad then adds its 10 once, and
    // closing pays 500 + 40 coins and 2 cups.
    popup.Open(model.get());
    EXPECT_TRUE(log.Contains("already open"));
    popup.OnDoubleRewardBtnClick();
    services.rewardedCallBack();
    EXPECT_EQ(popup.winCoins, 30 + 10);
    Close();
    EXPECT_EQ(Player1().Coins, 540);
    EXPECT_EQ(Player1().Cups, 102);
}

// The first game sends event 2 and the third sends event 3. Counts between and after them send
// nothing, so the number of games has to match exactly.
TEST_F(EndGamePopupTest, FirstAndThirdGamesSendTheirMilestones) {
    struct Case {
        int gamesPlayed;
        std::vector<int> events;
    };
    const Case cases[] = {{1, {2}}, {2, {}}, {3, {3}}, {20, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamesPlayed);
        results = vq::BuildGameViewResults(CanvasRect());
        // The services outlive each pass, so events from the previous case are removed before the
        // popup opens.
        services.attribution.clear();
        Player1().GamesPlayed = c.gamesPlayed;
        Open(GameType::OneVsOne, 900, 300, true);
        EXPECT_EQ(services.attribution, c.events);
    }
}

// A window is open when the minutes part of the time left, without the hours, is at least one. 59
// s has none and is closed. 3600 s is an hour and 0 minutes and is closed too, while 3660 s is an
// hour and 1 minute and is open.
TEST_F(EndGamePopupTest, BonusWindowReadsTheMinutesWithinTheHour) {
    // The same time is used for the window's end and for the comparison, which makes the exact
    // edges at 60 s and 3600 s testable.
    const platform::DateTime now = platform::DateTime::Now();
    struct Case {
        double seconds;
        bool open;
    };
    const Case cases[] = {{-30, false}, {0, false}, {59, false}, {60, true}, {61, true}, {15 * 60, true},
                          {3599, true}, {3600, false}, {3630, false}, {3660, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(vq::EndGamePopup::IsWindowOpen(now.AddSeconds(c.seconds), now), c.open);
    }
}

}  // namespace
