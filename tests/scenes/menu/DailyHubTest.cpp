// The daily hub behind the menu's daily tab, headless on the virtual clock: a mission's claim through its
// control paid once with the coin fly (a second press, a clock set back, a set renewed), each event card
// opening its tournament or battle royale and the locked ones opening nothing, the chain's try-an-event popup
// closing when the events end, and, against the embedded backend, the season's end shown with the rank's prize
// paid once and the hall of fame listing the past seasons.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "app/records/DailyEvent.h"
#include "app/records/DailyMission.h"
#include "menu/dailyhub/DailyMissionsPopup.h"
#include "menu/dailyhub/TryEventPopup.h"
#include "menu/grants/CoinsFly.h"
#include "menu/tournament/MenuTournament.h"

namespace vq::testing {
namespace {

using platform::DateTime;
using Daily::DailyEventItem;
using Daily::DailyMissionItem;
using Daily::DailyMissionsPopup;
using Daily::MissionState;
using T = DailyEventsType;

// Puts ready-made missions and events into the profile, opens the menu and works the daily hub
// with taps, then compares its labels, the profile's coins and cups and the shared hub state. The
// profile is filled before OpenMenu in these tests, because the menu and its popup chain read it
// as they open. The clock is pinned to 09:30, so a set ending at noon has two and a half hours
// left, and renewals are reached by moving the clock. SeasonEndTest builds on the same helpers and
// adds a backend whose season can be ended.
class DailyHubTest : public MenuSceneTest {
protected:
    // The timer texts expected below are worked out from this moment: noon less 09:30 gives "02H
    // 30M" on a mission and "02:30:00" on an event card.
    DailyHubTest() { SetLocalNow(Local(2026, 3, 10, 9, 30)); }

    // Looked up again on each call and dereferenced at once, so the menu has to be open before
    // this or Row() and Cards() are used.
    DailyMissionsPopup& Hub() { return *View().DailyMissionsPopup->GetComponent<DailyMissionsPopup>(); }
    DailyMissionItem& Row(int i) { return *Hub().Missions[static_cast<std::size_t>(i)]; }
    /// The daily tab chosen with the pointer.
    void OpenDaily() {
        Tap(Header().DailyMissionsInactiveBtn.get());
        Run(0.2);
    }
    // The hub opens on its events tab, so reaching the missions takes a second tap.
    void OpenMissions() {
        OpenDaily();
        Tap(Hub().MissionsBtn.get());
    }

    /// Three missions of the set, the first `firstProgress` of 3 done, ending at noon.
    void Missions(int firstProgress) {
        auto data = std::make_shared<DailyMissionsData>();
        // Date() drops the time of day, so the end is noon of the clock's current day, whatever
        // the hour. Set the clock before calling this.
        data->MissionsEndTime = DateTime::Now().Date().AddHours(12);
        data->Missions = NewList<std::shared_ptr<DailyMission>>();
        const DailyMissionsType types[] = {DailyMissionsType::Wins, DailyMissionsType::Points,
                                           DailyMissionsType::Characters};
        for (int i = 0; i < 3; ++i) {
            auto m = std::make_shared<DailyMission>(types[i], 0);
            m->Limit = 3;
            // The prizes are 50, 60 and 70, so a payment taken from the wrong row would show in
            // the coin total.
            m->Prize = 50 + 10 * i;
            m->Progress = i == 0 ? firstProgress : 0;
            // Only the first mission starts active. When it is already complete, the hub itself
            // has to activate the second, which the claim test checks.
            m->IsActive = i == 0;
            data->Missions->push_back(m);
        }
        P1().DailyMissionsData = data;
    }
    /// The events of the hub's cards, in card order, ending at noon.
    void Events(std::vector<T> types) {
        auto data = std::make_shared<DailyEventsData>();
        data->EventsEndTime = DateTime::Now().Date().AddHours(12);
        data->Events = NewList<std::shared_ptr<DailyEvent>>();
        // The order given here is the order Cards() returns, so the two VIP types belong at the
        // end of the list.
        for (T t : types) data->Events->push_back(std::make_shared<DailyEvent>(t));
        P1().DailyEventsData = data;
    }
    // Joins the two card lists, ordinary events first and VIP events after them. With six events
    // the VIP cards are therefore at indexes 4 and 5.
    std::vector<DailyEventItem*> Cards() {
        std::vector<DailyEventItem*> all;
        for (auto* list : {&Hub().Events, &Hub().VIPEvents})
            for (auto& card : *list) all.push_back(card.get());
        return all;
    }
    static engine::GameObject* PlayControl(DailyEventItem& card) { return Child(card.gameObject(), "PlayBtn"); }
};

TEST_F(DailyHubTest, AClaimThroughItsControlPaysOnceWithTheCoinFly) {
    P1().Coins = 100;
    // Progress 3 of a limit of 3 makes the first mission claimable as soon as the hub shows it.
    Missions(3);
    OpenMenu();
    OpenMissions();
    ASSERT_TRUE(Shown(Hub().MissionsTab));
    EXPECT_FALSE(Shown(Hub().EventsTab));
    EXPECT_EQ(Row(0).State(), MissionState::Ready);
    EXPECT_EQ(Row(1).State(), MissionState::InProgress) << "finishing the first activates the next";
    EXPECT_EQ(Row(2).State(), MissionState::Locked);
    EXPECT_EQ(Row(0).PrizeTxt->text(), "WIN 50 COINS");
    EXPECT_EQ(Row(0).SliderTxt->text(), "3/3");
    EXPECT_FALSE(Shown(Row(1).ClaimBtn)) << "an unfinished mission has no claim";
    EXPECT_TRUE(Shown(Row(2).LockBg));
    EXPECT_EQ(Row(0).TimerTxt->text(), "02H 30M");

    Tap(Row(0).ClaimBtn.get());
    // The prize of 50 is added to the 100 coins by the tap itself. The coin fly that follows is
    // display, and the header label catches up with the total later.
    EXPECT_EQ(P1().Coins, 150);
    EXPECT_EQ(Row(0).State(), MissionState::Claimed);
    EXPECT_EQ(Row(0).PrizeTxt->text(), "PRIZE IS CLAIMED");
    EXPECT_FALSE(Shown(Row(0).ClaimBtn));
    EXPECT_TRUE(Shown(Row(0).Claimed));
    ASSERT_TRUE(Row(0).Fly);
    EXPECT_TRUE(Row(0).Fly->IsRunning());
    EXPECT_FALSE(Row(0).Fly->Icons().empty());
    ASSERT_TRUE(RunUntil([&] { return !Row(0).Fly->IsRunning(); }, 10));
    EXPECT_EQ(Header().CoinsTxt->text(), "150") << "the header counts up to the new total";

    // None of these pays again.
    struct Case {
        const char* name;
        std::function<void()> before;
        int row;
    };
    // Kept to tell a refused claim from a renewed set: a renewal would move this end time even if
    // no coins were paid.
    const DateTime end = P1().DailyMissionsData->MissionsEndTime;
    // The cases run in order on the same profile. The clock goes back to 7 March in the third and
    // returns to 10 March, a minute after the start, in the fourth, so the claimed mission must
    // stay claimed in both directions.
    const Case cases[] = {
        {"the claim again", [] {}, 0},
        {"an unfinished mission", [] {}, 1},
        {"the clock set back three days", [&] { SetLocalNow(Local(2026, 3, 7, 9, 30)); }, 0},
        {"the clock back to today", [&] { SetLocalNow(Local(2026, 3, 10, 9, 31)); }, 0},
    };
    for (const Case& c : cases) {
        c.before();
        // Gives the hub frames in which to notice the changed clock before the claim is tried.
        Run(0.1);
        // The handler is called directly because a claimed or unfinished row hides its claim
        // button, and a tap would not reach the check being tested.
        Hub().OnClaimBtnClick(c.row);
        EXPECT_EQ(P1().Coins, 150) << c.name;
        EXPECT_EQ(P1().DailyMissionsData->MissionsEndTime, end) << c.name << ": the set was not renewed";
    }

    // Past noon the shown hub draws a new set within a frame; its first mission is not done yet.
    SetLocalNow(Local(2026, 3, 10, 12, 1));
    Run(0.1);
    // A set drawn after noon ends at the following midnight: at 12:01 on 10 March the end is 11
    // March 00:00.
    EXPECT_EQ(P1().DailyMissionsData->MissionsEndTime, DateTime::Now().Date().AddDays(1));
    EXPECT_EQ(Row(0).State(), MissionState::InProgress);
    Hub().OnClaimBtnClick(0);
    EXPECT_EQ(P1().Coins, 150) << "after the renewal";
}

TEST_F(DailyHubTest, EachEventCardOpensItsCompetition) {
    // Well above the 20 and 40 trophies that the next test's locked cards ask for, so all the
    // cards here are playable.
    P1().Cups = 200;
    Events({T::Tournament16, T::Tournament32, T::BattleRoyale20, T::BattleRoyale40, T::TournamentVIP,
            T::BattleRoyaleVIP});
    StartLeague();
    OpenMenu();
    OpenDaily();
    ASSERT_TRUE(Shown(Hub().EventsTab));
    struct Case {
        T type;
        bool tournament;
        int players;
        bool vip;
        const char* count;
    };
    // In the same order as the events above, since both are walked with one index. The VIP types
    // carry no player count in their names: the tournament has 8 players and the battle royale 10.
    const Case cases[] = {
        {T::Tournament16, true, 16, false, "16"},   {T::Tournament32, true, 32, false, "32"},
        {T::BattleRoyale20, false, 20, false, "20"}, {T::BattleRoyale40, false, 40, false, "40"},
        {T::TournamentVIP, true, 8, true, "8"},      {T::BattleRoyaleVIP, false, 10, true, "10"},
    };
    const std::vector<DailyEventItem*> cards = Cards();
    ASSERT_EQ(cards.size(), std::size(cases));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Case& c = cases[i];
        const std::string name = "card " + std::to_string(i);
        DailyEventItem& card = *cards[i];
        EXPECT_EQ(card.eventType(), c.type) << name;
        EXPECT_EQ(card.PlayersCount->text(), c.count) << name;
        EXPECT_EQ(card.Timer->text(), "02:30:00") << name;
        ASSERT_TRUE(Shown(card.ActiveState)) << name;
        // Reset before each tap, so that a BattleRoyale value left by the previous card cannot
        // satisfy the check for this one.
        hub->GameType = GameType::OneVsOne;
        Tap(PlayControl(card));
        if (c.tournament) {
            EXPECT_TRUE(Shown(View().MenuTournament)) << name;
            EXPECT_EQ(hub->Tournament.PlayersCount, c.players) << name;
            EXPECT_EQ(hub->Tournament.IsVIP, c.vip) << name;
            // Closed again so that the next card is tapped on a clear hub and its own window has
            // to open anew. The lobby is hidden below for the same reason.
            View().MenuTournament->SetActive(false);
        } else {
            EXPECT_EQ(hub->GameType, GameType::BattleRoyale) << name;
            EXPECT_EQ(hub->BattleRoyale.PlayersCount, c.players) << name;
            EXPECT_EQ(hub->BattleRoyale.IsVIP, c.vip) << name;
            EXPECT_TRUE(Shown(Lobby().BattleRoyaleIntro->gameObject())) << name;
            Lobby().gameObject()->SetActive(false);
        }
        Run(0.1);
    }
}

TEST_F(DailyHubTest, CardsBelowTheirTrophiesAreLockedAndOpenNothing) {
    // Ten cups are below both thresholds, 20 and 40. The event order also differs from the
    // previous test, which shows that the lock text follows the event type and not the card's
    // position.
    P1().Cups = 10;
    Events({T::Tournament16, T::BattleRoyale40, T::Tournament32, T::BattleRoyale20, T::BattleRoyaleVIP,
            T::TournamentVIP});
    OpenMenu();
    OpenDaily();
    const std::vector<DailyEventItem*> cards = Cards();
    ASSERT_EQ(cards.size(), 6u);
    const char* locked[] = {"REACH 20 TROPHIES TO PLAY THIS EVENT", "REACH 40 TROPHIES TO PLAY THIS EVENT",
                            "REACH 40 TROPHIES TO PLAY THIS EVENT", "REACH 40 TROPHIES TO PLAY THIS EVENT"};
    for (int i = 0; i < 4; ++i) {
        DailyEventItem& card = *cards[static_cast<std::size_t>(i)];
        EXPECT_TRUE(Shown(card.LockedState)) << i;
        EXPECT_FALSE(Shown(card.ActiveState)) << i;
        EXPECT_EQ(card.LockedText->text(), locked[i]) << i;
        // Calls the handler past the hidden play state, so the refusal must come from the handler
        // and not just from the card's look.
        card.OnPlayBtnClick();
    }
    EXPECT_FALSE(Shown(View().MenuTournament));
    EXPECT_NE(hub->GameType, GameType::BattleRoyale);
    // The VIP cards stay playable at 10 cups; the trophy thresholds shown on the other four do not
    // lock them.
    for (int i = 4; i < 6; ++i) EXPECT_TRUE(Shown(cards[static_cast<std::size_t>(i)]->ActiveState)) << "VIP " << i;
}

TEST_F(DailyHubTest, TheHubDrawsAMissingSetAndRenewsTheEventsAtTheirEnd) {
    // Neither Missions() nor Events() is called here, so the sets checked below are the hub's own
    // draw.
    P1().Cups = 40;
    StartLeague();
    OpenMenu();
    OpenDaily();
    ASSERT_TRUE(P1().DailyMissionsData && P1().DailyMissionsData->Missions);
    EXPECT_EQ(P1().DailyMissionsData->Missions->size(), 3u);
    ASSERT_TRUE(P1().DailyEventsData && P1().DailyEventsData->Events);
    EXPECT_EQ(P1().DailyEventsData->Events->size(), 6u);
    EXPECT_EQ(P1().DailyEventsData->EventsEndTime, DateTime::Now().Date().AddHours(12));
    for (DailyEventItem* card : Cards()) EXPECT_TRUE(card->gameObject()->activeSelf());

    SetLocalNow(Local(2026, 3, 10, 12, 0).AddSeconds(1));
    Run(0.1);
    // The next period runs from noon to 18:00. One second into it the card shows 18:00:00 less
    // 12:00:01, which is 05:59:59.
    EXPECT_EQ(P1().DailyEventsData->EventsEndTime, DateTime::Now().Date().AddHours(18));
    EXPECT_EQ(Cards()[0]->Timer->text(), "05:59:59");
}

TEST_F(DailyHubTest, TheChainsTryEventPopupShowsAStoredEventAndClosesWhenTheEventsEnd) {
    P1().Cups = 45;
    Events({T::Tournament16, T::Tournament32, T::BattleRoyale20, T::BattleRoyale40, T::TournamentVIP,
            T::BattleRoyaleVIP});
    // Replaces the noon end with one two seconds away, so the popup opens on live events and can
    // then be carried past their end.
    P1().DailyEventsData->EventsEndTime = DateTime::Now().AddSeconds(2);
    // A time already past makes the popup due when the menu's chain runs.
    P1().TryEventPopupTime = DateTime::Now().AddHours(-1);
    StartLeague();
    OpenMenu();
    Run(0.2);
    ASSERT_TRUE(View().TryEventPopup);
    auto* popup = View().TryEventPopup->GetComponent<Daily::TryEventPopup>();
    ASSERT_TRUE(Shown(View().TryEventPopup)) << "the chain opened it";
    ASSERT_GE(popup->id, 0);
    ASSERT_LT(popup->id, 6);
    // Which event is offered is not fixed, so the card is compared with the stored event at the
    // popup's own id.
    EXPECT_EQ(popup->EventItem->eventType(), (*P1().DailyEventsData->Events)[static_cast<std::size_t>(popup->id)]->EventType);
    // Opening the popup moves its next showing about two days on; the 47 hours leave a margin
    // below that.
    EXPECT_GT(P1().TryEventPopupTime, DateTime::Now().AddHours(47));
    EXPECT_EQ(popup->EventItem->Timer->text(), "00:00:02");
    SetLocalNow(P1().DailyEventsData->EventsEndTime.AddSeconds(1));
    Run(0.1);
    EXPECT_FALSE(Shown(View().TryEventPopup)) << "the events ended";
}

/// The same hub against the embedded backend, which the test can reopen with the world tour's season ended.
class SeasonEndTest : public DailyHubTest {
protected:
    void EndSeasonOnTheBackend() {
        // Starts from the settings in effect, so the reopened backend differs only in the period
        // it ends.
        platform::BackendSettings settings = BackendService::EffectiveSettings();
        settings.EndPeriodsOnOpen = {"MonthlyEvent"};
        engine::Object::Destroy(backend->gameObject());
        // A frame passes between destroying the old service and creating the new one, so the two
        // do not overlap.
        eng.Step(Frame);
        BackendService::Configure(settings);
        backend = engine::GameObject::Create("BackendService")->AddComponent<BackendService>();
        bool done = false;
        // A failed login reports null and leaves `done` false, so the wait below fails instead of
        // going on without a session.
        backend->GuestAuthenticate([&](const platform::LoginResult* r) { done = r != nullptr; });
        // A failed ASSERT leaves just this helper; the calling test would carry on to its next
        // line.
        ASSERT_TRUE(eng.RunUntil([&] { return done; }, 30.0));
    }
};

TEST_F(SeasonEndTest, TheSeasonsEndShowsTheRankPaysItsPrizeOnceAndTheHallOfFameListsPastSeasons) {
    AddBackend();
    P1().Cups = 80;
    P1().Coins = 100;
    StartLeague();
    OpenMenu();
    // The leaderboard and the hall of fame arrive asynchronously, and the steps below read both.
    ASSERT_TRUE(RunUntil([&] { return hub->MonthlyEventLeaderBoardData && hub->HallOfFame; }, 10));
    // The table's version serves as the season's id: the profile stores it as CurrentTableId, and
    // a different version later means a new season.
    const int season = hub->MonthlyEventLeaderBoardData->Version;
    OpenDaily();
    EXPECT_EQ(P1().MonthlyEventData.CurrentTableId, season);
    ASSERT_TRUE(Shown(Hub().StartPopup)) << "the first season starts with its notice";
    EXPECT_EQ(Hub().TextStartPopup->text(), "Mar-26");
    Tap(Child(Hub().StartPopup.get(), "OkBtn"));
    EXPECT_FALSE(Shown(Hub().StartPopup));
    EXPECT_EQ(Hub().MonthlyEventItem->Look(), Daily::TourCard::Look::Playable);

    // The day's match posted its points; then the operator ends the season.
    backend->UpdateMontlyEventLeaderboard(75);
    // Lets the posted 75 points reach the backend before that service is destroyed; the rank
    // expected below depends on them.
    Run(0.5);
    EndSeasonOnTheBackend();
    backend->RequestLeaderboard();
    ASSERT_TRUE(RunUntil([&] { return hub->MonthlyEventLeaderBoardData->Version != season; }, 10));

    // Leaving the tab and coming back opens the hub afresh, and it then finds the profile's stored
    // season behind the new table.
    Tap(Header().HomeInactiveBtn.get());
    OpenDaily();
    Daily::MonthlyEventResultPopup& result = *Hub().MonthlyEventResultPopup;
    ASSERT_TRUE(result.gameObject()->activeInHierarchy()) << "the old season's result is asked for";
    ASSERT_TRUE(RunUntil([&] { return Shown(result.ClaimBtn); }, 10)) << "the final rank is read";
    EXPECT_EQ(result.Rank->text(), "1");
    EXPECT_EQ(result.Coins->text(), "3000");
    EXPECT_EQ(result.Cups->text(), "25");
    EXPECT_TRUE(Shown(result.RareTrophy));
    EXPECT_TRUE(Shown(result.Cup));
    EXPECT_EQ(result.Season->text(), "Mar-26");
    EXPECT_EQ(P1().Coins, 100) << "nothing is paid before the claim";

    Tap(result.ClaimBtn.get());
    // Rank 1 pays 3000 coins and 25 cups: 100 becomes 3100, and 80 becomes 105.
    EXPECT_EQ(P1().Coins, 3100);
    EXPECT_EQ(P1().Cups, 105);
    EXPECT_EQ(P1().MonthlyEventData.EventsWon, 1);
    // Called while the popup is still closing, when a second press could still arrive.
    result.OnClaimBtnCLick();
    EXPECT_EQ(P1().Coins, 3100) << "a second claim pays nothing";
    ASSERT_TRUE(RunUntil([&] { return !Shown(result.gameObject()); }, 5));
    EXPECT_EQ(P1().Coins, 3100);
    // The profile moves on to the new season once the prize is claimed, which is why reopening the
    // hub below shows no result again.
    EXPECT_EQ(P1().MonthlyEventData.CurrentTableId, hub->MonthlyEventLeaderBoardData->Version);
    EXPECT_TRUE(Shown(Hub().StartPopup)) << "the next season's notice";
    Tap(Child(Hub().StartPopup.get(), "OkBtn"));

    // Opening the hub again asks nothing more: the new season runs.
    Tap(Header().HomeInactiveBtn.get());
    OpenDaily();
    Run(0.5);
    EXPECT_FALSE(Shown(result.gameObject()));
    EXPECT_EQ(P1().Coins, 3100);

    Tap(Child(Hub().MonthlyEventItem->gameObject(), "HallOfFameBtn"));
    Daily::HallOfFamePopup& hall = *Hub().HallOfFamePopup;
    ASSERT_TRUE(Shown(hall.gameObject()));
    EXPECT_EQ(hall.Season->text(), "Mar-26");
    // One row is built per past season, in the order of the backend's list, so row 0 is compared
    // with Hall[0].
    ASSERT_EQ(hall.Rows().size(), hub->HallOfFame->Hall.size());
    ASSERT_FALSE(hall.Rows().empty());
    EXPECT_EQ(hall.Rows()[0]->Season->text(), "Season 2");
    const auto& first = hall.Rows()[0]->Players[0];
    EXPECT_TRUE(Shown(first.Root));
    EXPECT_EQ(first.Name->text(), hub->HallOfFame->Hall[0].HallPlayers[0].Name.value_or(""));
    Tap(Child(hall.gameObject(), "CloseBtn"));
    EXPECT_FALSE(Shown(hall.gameObject()));
}

}  // namespace
}  // namespace vq::testing
