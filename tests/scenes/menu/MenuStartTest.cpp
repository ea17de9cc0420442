// The menu scene's start: the daily rollover, the league's week, the trophy table, the win-rate correction,
// the first start, the hand-over from the previous scene and the world-tour season check.

#include "MenuSceneFixture.h"
#include "menu/friend/FriendMatch.h"

#include "app/records/TrophyTable.h"
#include "menu/rivals/LeagueRivals.h"
#include "platform/backend/BackendOperation.h"
#include "services/realtime/NetworkClient.h"

using namespace vq;
using namespace vq::testing;
using platform::DateTime;
using platform::TimeSpan;

namespace {

/// Stands for the daily hub, which renews the daily events when asked.
std::shared_ptr<DailyMission> Mission(int progress, int limit, bool finished, bool prizeTaken, bool active) {
    // The fields are set exactly as passed, with no check of progress against limit, so a test can
    // hand over a state such as 9 of 3 that is not yet marked finished.
    auto m = std::make_shared<DailyMission>();
    m->Progress = progress;
    m->Limit = limit;
    m->IsFinished = finished;
    m->IsPrizeTaken = prizeTaken;
    m->IsActive = active;
    return m;
}

// Adds a fixed starting moment to the menu fixture. The tests set up the profile and hub, open the
// menu or call one controller step again, then compare the state and how far the profile's version
// moved.
class MenuStartTest : public MenuSceneTest {
protected:
    // 10:00 local is 08:00 UTC under the fixture's two-hour offset. Both fall on 10 March, so
    // tests that use Today() and tests that use UtcNow() agree on the date.
    MenuStartTest() { SetLocalNow(Local(2026, 3, 10, 10, 0)); }
    // The header's active daily button stands for the tab being selected. It has to be active in
    // the hierarchy, not just switched on itself.
    bool DailyTabSelected() { return Shown(Header().DailyMissionsActiveBtn); }
};

}  // namespace

// The streak depends on the gap since the stored date: the same day keeps 4, yesterday makes it 5,
// and a gap of two or nine days starts again at 1.
TEST_F(MenuStartTest, DayCountersCountConsecutiveMenuDays) {
    struct Case {
        int daysAgo;
        int daysPlayedBefore;
        int expected;
        bool saved;
    } cases[] = {{0, 4, 4, false}, {1, 4, 5, true}, {2, 4, 1, true}, {9, 4, 1, true}};
    // Opened once, before the loop, so that saves made by the start sequence are not counted in
    // the version differences below.
    OpenMenu();
    for (const Case& c : cases) {
        P1().DailyGamesData.Date = DateTime::Today().AddDays(-c.daysAgo);
        P1().DailyGamesData.DaysPlayed = c.daysPlayedBefore;
        P1().DailyGamesData.GamesPlayed = 7;
        P1().DailyGamesData.GamesWon = 3;
        // The version difference serves as a save counter: 1 when the day changed, 0 when the
        // stored date is already today and the game counters must survive.
        const auto version = P1().Version;
        Controller().CheckDailyMissionsAndEvents();
        EXPECT_EQ(P1().DailyGamesData.DaysPlayed, c.expected) << c.daysAgo << " days ago";
        EXPECT_EQ(P1().Version - version, c.saved ? 1u : 0u) << c.daysAgo << " days ago";
        EXPECT_EQ(P1().DailyGamesData.Date, DateTime::Today());
        EXPECT_EQ(P1().DailyGamesData.GamesPlayed, c.saved ? 0 : 7);
        EXPECT_EQ(P1().DailyGamesData.GamesWon, c.saved ? 0 : 3);
    }
}

// Finishing runs down the list within one call. The first mission is at 5 of 5, so it finishes and
// activates the second; that one is already at 9 of 3, so it finishes too and activates the third,
// which stays open at 0 of 4.
TEST_F(MenuStartTest, MissionsThatReachedTheirLimitsFinishAndActivateTheNext) {
    OpenMenu();
    auto& data = P1().DailyMissionsData = std::make_shared<DailyMissionsData>();
    data->Missions = NewList<std::shared_ptr<DailyMission>>(
        {Mission(5, 5, false, false, true), Mission(9, 3, false, false, false), Mission(0, 4, false, false, false)});
    const auto version = P1().Version;
    Controller().CheckDailyMissionsAndEvents();
    const auto& m = *data->Missions;
    EXPECT_TRUE(m[0]->IsFinished);
    EXPECT_TRUE(m[1]->IsFinished);
    EXPECT_FALSE(m[2]->IsFinished);
    EXPECT_TRUE(m[1]->IsActive);
    EXPECT_TRUE(m[2]->IsActive);
    // Two missions finished in this call and the version moved by two.
    EXPECT_EQ(P1().Version - version, 2u);
    EXPECT_TRUE(Header().IsDailyMissionsIndicatorActive());

    // Finished and claimed: nothing more to do, nothing to show.
    Header().HideDailyMissionsIndicator();
    // Only the two finished missions become claimed; the third stays open at 0 of 4. The indicator
    // was hidden by hand just before, so finding it still off shows that the check did not raise
    // it again.
    for (auto& mission : *data->Missions) mission->IsPrizeTaken = mission->IsFinished;
    const auto after = P1().Version;
    Controller().CheckDailyMissionsAndEvents();
    EXPECT_EQ(P1().Version, after);
    EXPECT_FALSE(Header().IsDailyMissionsIndicatorActive());
}

// Renewal needs both an end time in the past and an existing event list. With the clock at 10:00
// the three ends are 09:59, 10:30 and 09:00, and only the first is renewed, because the last has
// no list.
TEST_F(MenuStartTest, ExpiredDailyEventsAreRenewedByTheDailyHub) {
    OpenMenu();
    struct Case {
        bool hasEvents;
        int minutesToEnd;
        bool renewed;
    } cases[] = {{true, -1, true}, {true, 30, false}, {false, -60, false}};
    for (const Case& c : cases) {
        P1().DailyEventsData = std::make_shared<DailyEventsData>();
        // An empty list is enough to count as having events; without this line the case stands for
        // a profile whose list was not created.
        if (c.hasEvents) P1().DailyEventsData->Events = NewList<std::shared_ptr<DailyEvent>>();
        const DateTime end = DateTime::Now().AddMinutes(c.minutesToEnd);
        P1().DailyEventsData->EventsEndTime = end;
        Controller().CheckDailyMissionsAndEvents();
        // The hub, though not shown, draws a new set up to the next of 06:00, 12:00, 18:00 and midnight.
        EXPECT_EQ(P1().DailyEventsData->EventsEndTime > DateTime::Now(), c.renewed || c.minutesToEnd > 0)
            << c.minutesToEnd << " min";
        EXPECT_EQ(P1().DailyEventsData->EventsEndTime != end, c.renewed) << c.minutesToEnd << " min";
        // The list may be null in the case without events, so that counts as zero drawn. A renewed
        // set holds six.
        const std::size_t drawn = P1().DailyEventsData->Events ? P1().DailyEventsData->Events->size() : 0;
        EXPECT_EQ(drawn, c.renewed ? 6u : 0u) << c.minutesToEnd << " min";
    }
}

// The badge follows the UTC date of the last world-tour game, unlike the day counters, which use
// the local date.
TEST_F(MenuStartTest, TheWorldTourBadgeShowsUntilTodaysGameIsPlayed) {
    OpenMenu();
    engine::GameObject* badge = Header().DailyMissionsIndicators[0].get();
    // 60 is the lowest trophy count at which the check touches the badge; 59 is tried at the end.
    P1().Cups = 60;
    P1().MonthlyEventData.Date = DateTime::UtcNow().AddDays(-1);
    Controller().CheckDailyMissionsAndEvents();
    EXPECT_TRUE(badge->activeSelf());
    P1().MonthlyEventData.Date = DateTime::UtcNow();
    Controller().CheckDailyMissionsAndEvents();
    EXPECT_FALSE(badge->activeSelf());
    // Below 60 trophies the badge is left as it is.
    P1().Cups = 59;
    // At 60 trophies yesterday's date would switch the badge on. It was left off by the previous
    // step, so staying off here shows that the trophy count alone holds the check back.
    P1().MonthlyEventData.Date = DateTime::UtcNow().AddDays(-1);
    Controller().CheckDailyMissionsAndEvents();
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(MenuStartTest, ALeagueOlderThanSixDaysIsClosedOnceAndKeepsItsBadge) {
    auto league = std::make_shared<LeaguesData>();
    league->IsLeagueActive = true;
    league->Players->push_back(LeaguePlayer("me", "US", 12, 0, 0, LeaguePosition::Top, 0, 0));
    // One hour short of seven days: the league must still be open after the start, with no badge.
    league->LeagueStartTime = DateTime::Now() - TimeSpan::FromDays(6) - TimeSpan::FromHours(23);
    P1().LeaguesData = league;
    OpenMenu();
    EXPECT_TRUE(league->IsLeagueActive);
    EXPECT_FALSE(Shown(Header().LeagueIndicator));

    // Exactly seven days is enough to close it. The badge is switched off first, so that seeing it
    // afterwards proves this start showed it.
    league->LeagueStartTime = DateTime::Now() - TimeSpan::FromDays(7);
    Header().LeagueIndicator->SetActive(false);
    auto version = P1().Version;
    // Start is called directly on the existing controller, which repeats the start sequence
    // without building a second menu.
    Controller().Start();
    EXPECT_FALSE(league->IsLeagueActive);
    EXPECT_TRUE(Shown(Header().LeagueIndicator));
    // Counts every save of this start, not only the one for closing the league, and serves as the
    // baseline for the next visit.
    const auto closeSaves = P1().Version - version;

    // The next visit finds it closed: the badge again, no second close.
    Header().LeagueIndicator->SetActive(false);
    version = P1().Version;
    Controller().Start();
    EXPECT_TRUE(Shown(Header().LeagueIndicator));
    // The repeated start saves exactly one time fewer: the save that closed the league is gone and
    // the others remain.
    EXPECT_EQ(P1().Version - version, closeSaves - 1);
}

TEST_F(MenuStartTest, AFirstRivalUpdateThatGainsNothingIsRolledOnceAndNeverHangs) {
    // Every rival already at its target: no step can gain, and the start must still end.
    auto league = std::make_shared<LeaguesData>();
    league->IsLeagueActive = true;
    league->LeagueStartTime = DateTime::Now() - TimeSpan::FromMinutes(75);
    league->Players->push_back(LeaguePlayer("me", "US", 0, 0, 0, LeaguePosition::Top, 0, 0));
    // Nine rivals with 50 trophies and a target of 50, still at the starting update point, so the
    // first update has nothing to add to any of them.
    for (int id = 1; id <= 9; ++id)
        league->Players->push_back(
            LeaguePlayer("rival", "DE", 50, id, 0, LeaguePosition::Mid, 50, LeagueRivals::StartPoint));
    P1().LeaguesData = league;
    OpenMenu();
    for (const LeaguePlayer& row : *league->Players) {
        // Id 0 is the player's own row, which is not a rival and is not rolled.
        if (row.Id == 0) continue;
        EXPECT_EQ(row.Cups, 50);
        // The update point has dropped below its start although no trophies were gained. That
        // marks the first update as done, so a loop waiting for a gain would not be the thing that
        // ends it.
        EXPECT_LT(row.UpdatePoint, LeagueRivals::StartPoint);
    }
    EXPECT_FALSE(Shown(Header().LeagueIndicator));
}

TEST_F(MenuStartTest, AnOldTrophyTableGrowsToTheFullTable) {
    auto full = TrophyTable::Create();
    std::vector<TrophyRoomItem> old;
    // Builds the shorter table by leaving out the emblem with id 5 and the rare trophies from id
    // 12 up.
    for (const TrophyRoomItem& t : full)
        if (!(t.TrophyType == TrophyType::Emblem && t.Id == 5) &&
            !(t.TrophyType == TrophyType::RareTrophy && t.Id >= 12))
            old.push_back(t);
    // Guards the setup: if the full table changes, this stops the test before it compares against
    // a wrongly shortened one.
    ASSERT_EQ(old.size(), 41u);
    P1().TrophyRoomData = std::make_shared<std::vector<TrophyRoomItem>>(old);
    const auto version = P1().Version;
    OpenMenu();
    // Compares the whole vectors, so the added rows must also land in the same order as in a newly
    // created table.
    EXPECT_EQ(*P1().TrophyRoomData, full);
    // A lower bound, because the version was read before OpenMenu and the difference includes
    // whatever else the start sequence saves.
    EXPECT_GE(P1().Version - version, 2u);
}

TEST_F(MenuStartTest, WinRateCorrectionSwitchesAtItsEdges) {
    // The correction switches on at 66 % with at least 100 trophies and off at 62 %. At 63 % it
    // stays on even with 10 trophies, so the trophy count matters only for switching on. With no
    // games played there is no rate to compute and the state is kept. 2 wins of 3 give 66 after
    // the fraction is cut, which is enough.
    struct Case {
        int wins, games, cups;
        bool activeBefore;
        bool activeAfter;
        bool saved;
    } cases[] = {
        {66, 100, 99, false, false, false}, {66, 100, 100, false, true, true}, {65, 100, 500, false, false, false},
        {63, 100, 10, true, true, false},   {62, 100, 900, true, false, true}, {0, 0, 500, true, true, false},
        {2, 3, 100, false, true, true},  // 66 % in whole percent
    };
    OpenMenu();
    for (const Case& c : cases) {
        P1().Wins = c.wins;
        P1().GamesPlayed = c.games;
        P1().Cups = c.cups;
        P1().IsWinRateCorrectionActive = c.activeBefore;
        const auto version = P1().Version;
        Controller().CheckWinRate();
        EXPECT_EQ(P1().IsWinRateCorrectionActive, c.activeAfter) << c.wins << "/" << c.games << " " << c.cups;
        EXPECT_EQ(P1().Version - version, c.saved ? 1u : 0u) << c.wins << "/" << c.games << " " << c.cups;
    }
}

TEST_F(MenuStartTest, WhileTheCorrectionIsOnAThirdOfOpponentsAreStrong) {
    OpenMenu();
    P1().Wins = 70;
    P1().GamesPlayed = 100;
    // Set directly, so the trophy condition for switching on plays no part; 70 % is well above the
    // 62 % that would switch it off.
    P1().IsWinRateCorrectionActive = true;
    int strong = 0;
    for (int i = 0; i < 2000; ++i) {
        // Cleared before every draw, so a strong opponent is counted only when this call chose
        // one.
        hub->IsStrongBot = false;
        Controller().CheckWinRate();
        strong += hub->IsStrongBot ? 1 : 0;
    }
    // The tolerance accepts between 600 and 760 strong opponents out of 2000.
    EXPECT_NEAR(strong / 2000.0, 0.34, 0.04);

    // Switching off leaves the flag of the last draw alone.
    hub->IsStrongBot = true;
    // 60 % is below the limit, so this call switches the correction off. The flag was set to true
    // by hand, which would reveal a call that cleared it.
    P1().Wins = 60;
    Controller().CheckWinRate();
    EXPECT_FALSE(P1().IsWinRateCorrectionActive);
    EXPECT_TRUE(hub->IsStrongBot);
}

TEST_F(MenuStartTest, TheFirstStartOnlyAsksForAName) {
    // The fixture marks the first start as done, so it has to be undone before the menu opens.
    engine::PlayerPrefs::SetInt("firstStart", 0);
    // 90 % wins and 200 trophies would switch the correction on in an ordinary start, so finding
    // it off shows that the first start stops before that step.
    P1().Wins = 90;
    P1().GamesPlayed = 100;
    P1().Cups = 200;
    hub->IsLoadingCharactersChooseScreen = true;
    OpenMenu();
    EXPECT_TRUE(Shown(View().EnterNamePopup));
    EXPECT_FALSE(P1().IsWinRateCorrectionActive);
    EXPECT_FALSE(Lobby().gameObject()->activeSelf());
    // The request is left in place, not used up, so a later menu can still open the character
    // choice.
    EXPECT_TRUE(hub->IsLoadingCharactersChooseScreen);
}

TEST_F(MenuStartTest, OnlineTheMenuReadsTheBoardsTheHallOfFameAndWritesThePublicProfile) {
    AddBackend();
    auto& harness = backend->Client().Harness();
    // The counts are taken after the login in AddBackend, so only calls made by the menu show up
    // in the differences.
    const int boards = harness.Calls(platform::BackendOperation::GetLeaderboard);
    const int titleData = harness.Calls(platform::BackendOperation::GetTitleData);
    const int userData = harness.Calls(platform::BackendOperation::UpdateUserData);
    OpenMenu();
    Run(0.5);
    EXPECT_EQ(harness.Calls(platform::BackendOperation::GetLeaderboard), boards);  // 1 s later
    EXPECT_EQ(harness.Calls(platform::BackendOperation::GetTitleData), titleData + 1);
    EXPECT_GE(harness.Calls(platform::BackendOperation::UpdateUserData), userData + 1);
    Run(1.0);
    // By now 1.5 s have passed since the menu opened, which is beyond the delay of the board read.
    EXPECT_GT(harness.Calls(platform::BackendOperation::GetLeaderboard), boards);
}

TEST_F(MenuStartTest, OfflineTheMenuAsksTheBackendForNothing) {
    // The order matters: AddBackend waits for a login to succeed, so the connection is cut only
    // afterwards.
    AddBackend();
    Online(false);
    auto& harness = backend->Client().Harness();
    const int calls = harness.Calls();
    OpenMenu();
    // Longer than the delayed board read needs online, so a late request would be caught as well.
    Run(2.0);
    EXPECT_EQ(harness.Calls(), calls);
}

TEST_F(MenuStartTest, TheHandOverOpensWhatThePreviousSceneAskedFor) {
    // Each value is one request left by an earlier scene. A casual match goes straight to the
    // opponent search inside the lobby, while the end of the tutorial opens the lobby with the
    // hint.
    enum class Ask { Nothing, Tournament, Rematch, Casual, AfterTutorial };
    struct Case {
        Ask ask;
        bool tournament, friendScreen, lobby, search, hint;
    } cases[] = {
        {Ask::Nothing, false, false, false, false, false},     {Ask::Tournament, true, false, false, false, false},
        {Ask::Rematch, false, true, false, false, false},      {Ask::Casual, false, false, true, true, false},
        {Ask::AfterTutorial, false, false, true, false, true},
    };
    auto* network = engine::GameObject::Create("NetworkClient")->AddComponent<NetworkClient>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ask));
        // The hub outlives each menu built in this loop, so the tournament of an earlier case must
        // be switched off here.
        hub->Tournament.IsActive = false;
        if (c.ask == Ask::Tournament) {
            // A tournament of 8 whose first match the player lost: the menu resumes it on its result.
            hub->Tournament = Tournament(8, false);
            hub->Tournament.IsActive = true;
            hub->Tournament.Round = 1;
            hub->Tournament.Players->push_back(hub->Player1);
            for (int i = 1; i < 8; ++i) {
                auto bot = std::make_shared<Player>();
                bot->TournamentData.IsBot = true;
                hub->Tournament.Players->push_back(bot);
            }
            hub->Tournament.Opponent = hub->Tournament.Players->back();
            // Records the player's loss, the result on which the resumed tournament opens.
            hub->Player1->TournamentData.IsWinTournamentRound = false;
        }
        // All three requests are written in every case, so none carries over from the case before.
        network->IsRematch = c.ask == Ask::Rematch;
        hub->IsCasualMatchActivated = c.ask == Ask::Casual;
        hub->IsLoadingCharactersChooseScreen = c.ask == Ask::AfterTutorial;
        OpenMenu();
        EXPECT_EQ(Shown(View().MenuTournament), c.tournament);
        EXPECT_EQ(Shown(View().FriendMatch), c.friendScreen);
        EXPECT_EQ(Lobby().gameObject()->activeSelf(), c.lobby);
        EXPECT_EQ(Shown(Lobby().OpponentSearchScreen), c.search);
        EXPECT_EQ(Shown(View().TutorialObj), c.hint);
        // The menu must clear these one-time requests once it has opened, otherwise the next visit
        // would act on them again.
        EXPECT_FALSE(hub->IsCasualMatchActivated);
        EXPECT_FALSE(hub->IsLoadingCharactersChooseScreen);
        // The canvas, view and controller are removed and a frame is run, so the next case does
        // not find the objects of this one.
        engine::Object::Destroy(engine::GameObject::Find("MenuCanvas"));
        engine::Object::Destroy(View().gameObject());
        engine::Object::Destroy(Controller().gameObject());
        eng.Step(Frame);
    }
}

TEST_F(MenuStartTest, TheSeasonCheckOpensTheDailyTabWhenTheWorldTourSeasonChanged) {
    P1().MonthlyEventData.MonthlyEventGameResults = NewList<MonthlyEventGameResult>({MonthlyEventGameResult::Win});
    // The profile's season is 3 and the board's version is 4, so the check must see a new season.
    P1().MonthlyEventData.CurrentTableId = 3;
    hub->MonthlyEventLeaderBoardData = std::make_shared<platform::LeaderboardResult>();
    hub->MonthlyEventLeaderBoardData->Version = 4;
    OpenMenu();
    // No fresh read arrives: the check waits its 4 s, then compares with the board it has.
    Run(3.8);
    EXPECT_FALSE(DailyTabSelected());
    // 3.8 s plus 0.4 s passes the four-second wait, so the tab opens between the two looks.
    Run(0.4);
    EXPECT_TRUE(DailyTabSelected());
}

TEST_F(MenuStartTest, TheSeasonCheckGoesOnAsSoonAsTheBoardArrivesAndKeepsHomeForTheSameSeason) {
    P1().MonthlyEventData.MonthlyEventGameResults = NewList<MonthlyEventGameResult>();
    P1().MonthlyEventData.CurrentTableId = 5;
    hub->MonthlyEventLeaderBoardData = std::make_shared<platform::LeaderboardResult>();
    hub->MonthlyEventLeaderBoardData->Version = 6;
    OpenMenu();
    Run(0.5);
    // Reports a fresh board after half a second. The tab is open by about 0.7 s, so the check did
    // not sit out the full wait.
    View().MonthlyEventLoaded();
    Run(0.2);
    EXPECT_TRUE(DailyTabSelected());

    Header().OnMenuBtnClick();
    // Now the profile's season equals the board's version, 6. The check is started again by hand
    // and given 5 s, longer than its wait, so an unchanged tab is a real result and not one seen
    // too early.
    P1().MonthlyEventData.CurrentTableId = 6;
    Controller().StartCoroutine(View().IsEndOfMonthlyEvent());
    Run(5.0);
    EXPECT_FALSE(DailyTabSelected());
}

TEST_F(MenuStartTest, TheFriendsAnswersReachTheFriendScreenWhileTheMenuIsShown) {
    auto* network = engine::GameObject::Create("NetworkClient")->AddComponent<NetworkClient>();
    OpenMenu();
    FriendMatch& friendScreen = *View().FriendMatch->GetComponent<FriendMatch>();
    // An ordinary start leaves the friend screen closed, so it is opened by hand before the
    // messages arrive.
    View().FriendMatch->SetActive(true);
    friendScreen.IsReady = true;  // this side has chosen its character for the rematch

    // An id that names no character is the other device's fault: nothing changes.
    for (int bad : {-1, 14, 1 << 30}) network->Ready.Invoke(ReadyMessage(bad));
    // This popup opens when both sides are ready. This side already is, so a bad id taken as an
    // answer would show it.
    EXPECT_FALSE(friendScreen.FriendMatchPopups[4]->activeSelf());
    network->Ready.Invoke(ReadyMessage(6));
    EXPECT_EQ(hub->Player2->CharacterId, 6);
    EXPECT_TRUE(friendScreen.FriendMatchPopups[4]->activeSelf()) << "both are ready: the two players show";

    // Both flags are raised first, so that agreeing can be seen to keep the rematch and declining
    // to clear the two of them.
    network->IsReady = true;
    network->IsRematch = true;
    network->Rematch.Invoke(RematchMessage(true));
    EXPECT_TRUE(network->IsRematch);
    EXPECT_NE(friendScreen.RematchText->text(), "OPPONENT LEAVE");
    network->Rematch.Invoke(RematchMessage(false));
    EXPECT_FALSE(network->IsReady);
    EXPECT_FALSE(network->IsRematch);
    EXPECT_EQ(friendScreen.RematchText->text(), "OPPONENT LEAVE");

    // Once the menu is gone its handlers are too.
    engine::Object::Destroy(Controller().gameObject());
    // The frame lets the controller's removal take effect before the next message. The character
    // must stay 6, and the empty handler list shows that the controller unsubscribed; a handler
    // left behind would be called for an object that is gone.
    eng.Step(Frame);
    network->Ready.Invoke(ReadyMessage(2));
    EXPECT_EQ(hub->Player2->CharacterId, 6);
    EXPECT_EQ(network->Ready.size(), 0u);
}
