// The Leagues tab in the menu on the virtual clock: the trophies it needs, a first week started, the week's
// end in divisions across the bands with the right result popup and its prize paid once (also when the tab is
// opened again before the claim or left during the coin fly), the divisions at both edges, the countdown, and
// stored leagues that cannot be right.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "app/records/TrophyTable.h"
#include "menu/leagues/LeaguesPopup.h"
#include "menu/rivals/LeagueRivals.h"

namespace vq::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using D = LeagueDivisions;

/// The rivals' final cups, rival 1 first.
constexpr int RivalCups[9] = {100, 90, 80, 70, 60, 50, 40, 30, 20};

// Each test runs on a profile with enough trophies for the tab unless it lowers them; Week swaps
// in a hand-made league and the next opening of the tab judges it. So a test that changes the
// league on an open tab goes home first, sets it, then opens the tab again.
class LeaguesTest : public MenuSceneTest {
protected:
    LeaguesTest() {
        P1().Cups = 500;
        P1().TrophyRoomData = NewList<TrophyRoomItem>();
        for (const TrophyRoomItem& e : TrophyTable::Create()) P1().TrophyRoomData->push_back(e);
        // None of the menu's chain popups comes over the tab.
        const DateTime now = DateTime::Now();
        P1().FreeCharactersEvery36hTime = P1().ThreeAdsPopupTime = P1().CoinDropPopupTime = now.AddHours(50);
        P1().TryEventPopupTime = now.AddHours(40);
        P1().WeekendPiggyData.Date = DateTime::Today();
        engine::PlayerPrefs::SetInt("RatePopupShowed", 1);
        StartLeague();
    }

    LeaguesPopup& Tab() { return *Header().LeaguesWindow->GetComponent<LeaguesPopup>(); }
    // Ask again after each Week call: it puts a new league object in the profile, and a reference
    // taken earlier would belong to the old one.
    LeaguesData& League() { return *P1().LeaguesData; }
    void OpenTab() { Tap(Header().LeaguesInactiveBtn.get()); }
    void GoHome() { Tap(Header().HomeInactiveBtn.get()); }
    const LeagueInfo& Info(D d) {
        for (const LeagueInfo& l : hub->LeaguesInfo)
            if (l.Division() == d) return l;
        ADD_FAILURE() << "no league data";
        return hub->LeaguesInfo.front();
    }

    /// A week in `division` that started `daysAgo` days ago, every rival already on its final cups, with the
    /// user placed `place` (1 to 10).
    void Week(D division, int place, double daysAgo = 8) {
        auto league = std::make_shared<LeaguesData>();
        league->IsLeagueActive = true;
        league->LeagueDivision = division;
        // A week lasts seven days, so the default of eight days ago has run out and a value such
        // as 2 leaves the week running.
        league->LeagueStartTime = DateTime::Now().AddDays(-daysAgo);
        // The user gets the same cups as the rival whose place is wanted, and a tie goes to the
        // user: for place 4 that is 70, with 100, 90 and 80 above. Place 10 gets 0, below the last
        // rival's 20. The user is row 0.
        league->Players->push_back(LeaguePlayer("me", "DE", place == 10 ? 0 : RivalCups[place - 1], 0, 0,
                                                LeaguePosition::Top, 0, 0));
        // Rivals go in by id, so row 9 is rival 9 with 20 cups. Cups and target are equal, which
        // leaves them nothing to gain before the week is judged.
        for (int id = 1; id <= 9; ++id)
            league->Players->push_back(LeaguePlayer("rival" + std::to_string(id), "FR", RivalCups[id - 1], id, 0,
                                                    LeaguePosition::Mid, RivalCups[id - 1], 1));
        P1().LeaguesData = league;
    }

    /// Which result popup is open: 'P', 'S', 'R' or '-'.
    char OpenResult() {
        // All three popups are looked at even after one is found, so that two open at once fail
        // the test instead of hiding each other.
        int open = 0;
        char which = '-';
        if (Tab().PromotePopup->gameObject()->activeSelf()) ++open, which = 'P';
        if (Tab().StayPopup->gameObject()->activeSelf()) ++open, which = 'S';
        if (Tab().RelegationPopup->gameObject()->activeSelf()) ++open, which = 'R';
        EXPECT_LE(open, 1);
        return which;
    }
    engine::GameObject* Control(engine::Component* popup, const std::string& name) {
        return Child(popup->gameObject(), name);
    }
    /// Confirms the open result with the pointer and waits for the popup to go.
    void Confirm() {
        // With no result open this falls through to the relegation popup, so callers need a result
        // on screen first. The casts give the three popup types one common base, which the
        // conditional operator needs.
        engine::Component* popup = OpenResult() == 'P'   ? static_cast<engine::Component*>(Tab().PromotePopup.get())
                                   : OpenResult() == 'S' ? static_cast<engine::Component*>(Tab().StayPopup.get())
                                                         : static_cast<engine::Component*>(Tab().RelegationPopup.get());
        engine::GameObject* claim = Control(popup, "ClaimBtn");
        // A popup without a shown claim control is closed by its OK, as for a relegation, which
        // pays nothing.
        Tap(claim && claim->activeInHierarchy() ? claim : Control(popup, "OkBtn"));
        ASSERT_TRUE(RunUntil([&] { return !popup->gameObject()->activeSelf(); }, 10));
    }
    int Count(TrophyType type, int id) {
        for (const TrophyRoomItem& e : *P1().TrophyRoomData)
            if (e.TrophyType == type && e.Id == id) return e.Count;
        // -1 tells a missing entry from one that is there with a count of 0.
        return -1;
    }
};

TEST_F(LeaguesTest, BelowTwentyTrophiesOnlyTheNoticeShows) {
    P1().Cups = 19;
    P1().LeaguesData = nullptr;
    OpenMenu();
    OpenTab();
    EXPECT_TRUE(Shown(Tab().NotEnoughCupsPopup));
    EXPECT_FALSE(Shown(Tab().LeaguesTab));
    EXPECT_FALSE(Shown(Tab().Top));
    // No league, no list and an empty list all count as nothing started; the order of the tests
    // keeps a null from being read.
    EXPECT_TRUE(!P1().LeaguesData || !P1().LeaguesData->Players || P1().LeaguesData->Players->empty());
    Tap(Child(Tab().NotEnoughCupsPopup.get(), "OkBtn"));
    EXPECT_TRUE(Shown(Header().HomeWindow));
}

TEST_F(LeaguesTest, TheFirstOpeningStartsAWeekInTheLowestDivisionWithTheUserOnTop) {
    P1().Cups = 20;
    P1().LeaguesData = nullptr;
    OpenMenu();
    // The menu tells of the leagues first; its OK opens the tab.
    ASSERT_TRUE(RunUntil([&] { return Shown(View().LeaguesReadyPopup); }, 10));
    Tap(Child(View().LeaguesReadyPopup.get(), "OkBtn"));
    ASSERT_TRUE(P1().LeaguesData);
    EXPECT_TRUE(League().IsLeagueActive);
    EXPECT_EQ(League().LeagueDivision, D::ChallengerI);
    EXPECT_EQ(League().LeagueStartTime, DateTime::Now());
    ASSERT_EQ(League().Players->size(), 10u);
    EXPECT_TRUE(Shown(Tab().LeaguesTab));
    // All ten rows have 0 cups, so the user is first only through the tie rule.
    EXPECT_EQ(Tab().LeaguePlayers.front()->Player.Id, 0);
    EXPECT_EQ(Tab().LeaguePlayers.front()->Name->text(), P1().Name.value_or(""));
    for (const auto& row : Tab().LeaguePlayers) EXPECT_EQ(row->Cups->text(), "0");
    Run(0.1);
    EXPECT_EQ(Tab().TimerTxt->text(), "7D 00H 00M");
    EXPECT_EQ(Tab().LeagueDivisionItem->DivisionTxt->text(), Info(D::ChallengerI).DivisionName());
}

TEST_F(LeaguesTest, AnEndedWeekOpensThePopupOfThePlaceAndPaysItsPrizeOnce) {
    struct Case {
        D division;
        int place;
        char popup;
        D next;
        int prize;
    };
    OpenMenu();
    // Prizes are read from the league data, so a retuned prize does not break the table. The place
    // alone does not decide: eighth stays in ChallengerI, which has nothing below it, but drops
    // from MasterI to ChallengerIII. Second in UltimateChampion cannot rise, so the stay popup
    // opens, yet it pays the promote prize; fourth gets the stay prize.
    const Case cases[] = {
        {D::ChallengerI, 1, 'P', D::ChallengerII, Info(D::ChallengerI).PromotePrize()},
        {D::ChallengerI, 8, 'S', D::ChallengerI, Info(D::ChallengerI).StayPrize()},
        {D::ChallengerII, 3, 'P', D::ChallengerIII, Info(D::ChallengerII).PromotePrize()},
        {D::ChallengerII, 10, 'R', D::ChallengerI, 0},
        {D::MasterI, 8, 'R', D::ChallengerIII, 0},
        {D::MasterII, 2, 'P', D::MasterIII, Info(D::MasterII).PromotePrize()},
        {D::GrandMasterII, 6, 'S', D::GrandMasterII, Info(D::GrandMasterII).StayPrize()},
        {D::GrandChampion, 1, 'P', D::UltimateChampion, Info(D::GrandChampion).PromotePrize()},
        {D::UltimateChampion, 2, 'S', D::UltimateChampion, Info(D::UltimateChampion).PromotePrize()},
        {D::UltimateChampion, 4, 'S', D::UltimateChampion, Info(D::UltimateChampion).StayPrize()},
        {D::UltimateChampion, 9, 'R', D::GrandChampion, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "division " << static_cast<int>(c.division) << " place " << c.place);
        GoHome();
        Week(c.division, c.place);
        // Set anew for every case, so that each sum is 1000 plus that case's prize alone.
        P1().Coins = 1000;
        OpenTab();
        ASSERT_EQ(OpenResult(), c.popup);
        // While the result waits for its claim, the week is already inactive but the division is
        // still the old one; the new division and the new week come with the confirmation.
        EXPECT_FALSE(League().IsLeagueActive);
        EXPECT_FALSE(Shown(Tab().LeaguesTab));
        engine::Component* popup = c.popup == 'P'   ? static_cast<engine::Component*>(Tab().PromotePopup.get())
                                   : c.popup == 'S' ? static_cast<engine::Component*>(Tab().StayPopup.get())
                                                    : static_cast<engine::Component*>(Tab().RelegationPopup.get());
        EXPECT_EQ(Child(popup->gameObject(), "RankTxt")->GetComponent<engine::Text>()->text(),
                  "YOU HAVE PLACED RANK    " + std::to_string(c.place));
        const D shownDivision = c.popup == 'S' ? c.division : c.next;
        EXPECT_EQ(Child(popup->gameObject(), "DivisionTxt")->GetComponent<engine::Text>()->text(),
                  Info(shownDivision).DivisionName());
        if (c.popup != 'R') {
            EXPECT_EQ(Child(popup->gameObject(), "PrizeTxt")->GetComponent<engine::Text>()->text(),
                      "+" + std::to_string(c.prize));
        }

        // Opened again before the claim: the same result, nothing paid or changed yet.
        GoHome();
        OpenTab();
        ASSERT_EQ(OpenResult(), c.popup);
        EXPECT_EQ(P1().Coins, 1000);
        EXPECT_EQ(League().LeagueDivision, c.division);

        Confirm();
        EXPECT_EQ(P1().Coins, 1000 + c.prize);
        EXPECT_EQ(League().LeagueDivision, c.next);
        EXPECT_TRUE(League().IsLeagueActive);
        // The new week counts from the moment of the claim, not from the old week's end a day
        // earlier.
        EXPECT_EQ(League().LeagueStartTime, DateTime::Now());
        EXPECT_TRUE(Shown(Tab().LeaguesTab));
        EXPECT_EQ(OpenResult(), '-');

        GoHome();
        OpenTab();
        EXPECT_EQ(OpenResult(), '-') << "the new week is under way";
        EXPECT_EQ(P1().Coins, 1000 + c.prize);
    }
}

TEST_F(LeaguesTest, LeavingTheTabDuringTheCoinFlyKeepsThePrizeAndTheNewWeek) {
    OpenMenu();
    Week(D::MasterII, 5);
    P1().Coins = 300;
    OpenTab();
    ASSERT_EQ(OpenResult(), 'S');
    // Tapped without waiting for the popup to go, so GoHome cuts in while the coins are flying;
    // the three seconds after it give a second payment time to show.
    Tap(Control(Tab().StayPopup.get(), "ClaimBtn"));
    GoHome();
    Run(3);
    EXPECT_EQ(P1().Coins, 300 + Info(D::MasterII).StayPrize());
    EXPECT_TRUE(League().IsLeagueActive);
    OpenTab();
    EXPECT_EQ(OpenResult(), '-');
    EXPECT_TRUE(Shown(Tab().LeaguesTab));
    EXPECT_EQ(P1().Coins, 300 + Info(D::MasterII).StayPrize());
}

TEST_F(LeaguesTest, FirstPlaceInTheTopDivisionCountsTheWinnersTrophiesOnceForThatWeek) {
    OpenMenu();
    Week(D::UltimateChampion, 1);
    OpenTab();
    // The top division has no promotion, so even a win opens the stay popup.
    ASSERT_EQ(OpenResult(), 'S');
    GoHome();
    OpenTab();
    EXPECT_EQ(Count(TrophyType::Emblem, 0), 0) << "nothing is counted before the result is confirmed";
    Confirm();
    EXPECT_EQ(Count(TrophyType::Emblem, 0), 1);
    EXPECT_EQ(Count(TrophyType::RareTrophy, 9), 1);
    EXPECT_EQ(League().LeagueDivision, D::UltimateChampion);
    // A second top-division win: the emblem keeps counting, the rare trophy was won once.
    GoHome();
    Week(D::UltimateChampion, 1);
    OpenTab();
    Confirm();
    EXPECT_EQ(Count(TrophyType::Emblem, 0), 2);
    EXPECT_EQ(Count(TrophyType::RareTrophy, 9), 1);
}

TEST_F(LeaguesTest, TheCountdownRunsOutUnderAMinuteAndFinishesWithTheRivalsLastSteps) {
    OpenMenu();
    Week(D::MasterI, 4, 0);
    // Puts the end 59 minutes 30 seconds ahead: a start exactly seven days ago would end now, and
    // the start is moved later by that much.
    League().LeagueStartTime = DateTime::Now() - TimeSpan::FromDays(7) + TimeSpan(0, 0, 59, 30);
    // One rival still short of its target: its last steps come before the result.
    League().Players->at(9).Cups = 0;
    League().Players->at(9).UpdatePoint = LeagueRivals::StartPoint;
    // A target of 500 lifts this rival from last to above the user's 70 cups, so the user set for
    // place 4 ends in place 5.
    League().Players->at(9).TargetCups = 500;
    OpenTab();
    Run(0.1);
    EXPECT_EQ(Tab().TimerTxt->text(), "0D 00H 59M");
    EXPECT_EQ(OpenResult(), '-');
    // Leaves about 30 seconds. The result opens all the same, so the week counts as over once less
    // than a minute remains.
    clock->Advance(TimeSpan::FromSeconds(59 * 60));
    Run(0.1);
    EXPECT_EQ(League().Players->at(9).Cups, 500);
    EXPECT_EQ(OpenResult(), 'S');
    EXPECT_EQ(Tab().PendingPlace(), 5);
}

TEST_F(LeaguesTest, TheDivisionsListMarksTheUsersDivision) {
    OpenMenu();
    Week(D::GrandMasterI, 4, 2);
    OpenTab();
    Tap(Tab().DivisionsBtn.get());
    EXPECT_TRUE(Shown(Tab().DivisionsTab));
    EXPECT_FALSE(Shown(Tab().LeaguesTab));
    for (const auto& card : Tab().DivisionItems) {
        EXPECT_EQ(Shown(card->Player), card->Division == D::GrandMasterI);
        // From division number 9 upwards a card shows a chest in place of the coins.
        const bool chest = static_cast<int>(card->Division) >= 9;
        EXPECT_EQ(Shown(card->Chest), chest);
        EXPECT_EQ(Shown(card->Coins), !chest);
        EXPECT_EQ(card->StayPrixeTxt->text(), "STAY: " + std::to_string(Info(card->Division).StayPrize()));
        // No division lies above UltimateChampion, so its higher prize goes to the first three
        // places and is labelled so.
        EXPECT_EQ(card->PromotePrizeTxt->text(),
                  (card->Division == D::UltimateChampion ? "TOP-3: " : "PROMOTE: ") +
                      std::to_string(Info(card->Division).PromotePrize()));
    }
    Tap(Tab().LeaguesBtn.get());
    EXPECT_TRUE(Shown(Tab().LeaguesTab));
}

TEST_F(LeaguesTest, StoredLeaguesThatCannotBeRightGiveASoundLeague) {
    // newWeek tells the two kinds of repair apart. A wrong number of rows starts the week afresh
    // in the same division; a division out of range is moved to the nearest end, 15 to
    // UltimateChampion and -3 to ChallengerI, and negative scores are brought to 0 or more, with
    // the running week kept.
    struct Case {
        const char* name;
        std::function<void(LeaguesData&)> damage;
        D division;
        bool newWeek;
    } cases[] = {
        {"division past the top", [](LeaguesData& l) { l.LeagueDivision = static_cast<D>(15); }, D::UltimateChampion, false},
        {"negative division", [](LeaguesData& l) { l.LeagueDivision = static_cast<D>(-3); }, D::ChallengerI, false},
        {"four rows", [](LeaguesData& l) { l.Players->resize(4); }, D::MasterI, true},
        {"twelve rows", [](LeaguesData& l) { l.Players->resize(12, l.Players->back()); }, D::MasterI, true},
        {"negative scores", [](LeaguesData& l) { for (auto& r : *l.Players) r.Cups = -40; }, D::MasterI, false},
        {"clock set back", [](LeaguesData& l) { l.LeagueStartTime = DateTime::Now().AddDays(20); }, D::MasterI, false},
    };
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoHome();
        // Only two days old, so that any restart comes from the damage and not from a week that
        // has ended.
        Week(D::MasterI, 5, 2);
        c.damage(League());
        // Read after the damage, so for the clock set back it holds the date 20 days ahead. That
        // is what sends this case to the first branch below although newWeek is false.
        const DateTime before = League().LeagueStartTime;
        OpenTab();
        EXPECT_EQ(OpenResult(), '-');
        EXPECT_TRUE(Shown(Tab().LeaguesTab));
        EXPECT_EQ(League().LeagueDivision, c.division);
        ASSERT_EQ(League().Players->size(), 10u);
        for (const LeaguePlayer& row : *League().Players) EXPECT_GE(row.Cups, 0);
        EXPECT_LE(League().LeagueStartTime, DateTime::Now());
        if (c.newWeek || before > DateTime::Now()) {
            EXPECT_EQ(League().LeagueStartTime, DateTime::Now());
        } else {
            EXPECT_EQ(League().LeagueStartTime, before);
        }
        Run(0.1);
        EXPECT_NE(Tab().TimerTxt->text().find("D "), std::string::npos);
        EXPECT_LE(Tab().TimerTxt->text().front(), '7');
    }
}

TEST_F(LeaguesTest, AWeekLeftForMonthsEndsOnceWithTheRivalsOnTheirTargets) {
    OpenMenu();
    Week(D::GrandChampion, 4, 90);
    // Every rival goes back to 0 cups and the start point, so the opening has to make up the whole
    // week's gain before it can rank anyone.
    for (int id = 1; id <= 9; ++id) {
        LeaguePlayer& row = League().Players->at(static_cast<std::size_t>(id));
        row.Cups = 0;
        row.UpdatePoint = LeagueRivals::StartPoint;
    }
    League().LeagueStartTime = League().LeagueStartTime - TimeSpan::FromMinutes(20);
    League().Players->at(0).Cups = 65;  // between the fourth and fifth rivals' targets
    P1().Coins = 0;
    OpenTab();
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(League().Players->at(static_cast<std::size_t>(id)).Cups, RivalCups[id - 1]);
    ASSERT_EQ(OpenResult(), 'S');
    EXPECT_EQ(Tab().PendingPlace(), 5);
    Confirm();
    // Ninety days hold more than twelve weeks, yet one prize is paid, from 0 coins, and the
    // division does not move.
    EXPECT_EQ(P1().Coins, Info(D::GrandChampion).StayPrize());
    EXPECT_EQ(League().LeagueDivision, D::GrandChampion);
}

}  // namespace
}  // namespace vq::testing
