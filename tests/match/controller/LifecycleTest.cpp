/*
 * Starts matches of various game types and checks what starting, leaving, surrendering and
 * finishing them does to the player's profile, the outside services and the active scene. A test
 * seeds the hub first, since StartMatch reads it to build the match, and touches the model or the
 * sides only after that call. The hub and the recording services outlive a match, so counts and
 * message lists carry over from one StartMatch to the next within a test. Scene changes are
 * checked after at least one frame has run.
 */
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/ManualClock.h"
#include "platform/time/TimeZone.h"

namespace {

using vq::GameType;

class LifecycleTest : public matchtest::ControllerTest {};

TEST_F(LifecycleTest, GamesPlayedCountsEveryTypeButPracticeTutorialAndDailyChallenge) {
    struct Case {
        GameType type;
        int counted;
    };
    const Case cases[] = {{GameType::OneVsOne, 1},     {GameType::Tournament, 1}, {GameType::DailyChallenge, 0},
                          {GameType::LocalGame, 1},    {GameType::Blitz, 1},      {GameType::FriendGame, 1},
                          {GameType::Tutorial, 0},     {GameType::PracticeMode, 0}, {GameType::OneVsOneCasual, 1},
                          {GameType::BattleRoyale, 1}};
    for (const Case& k : cases) {
        // The profile keeps counting through the loop, so each case is measured as a difference
        // from the values just before its own start.
        const int before = hub.player1.GamesPlayed;
        const int daily = hub.player1.DailyGamesData.GamesPlayed;
        const int saves = hub.saves;
        StartMatch(k.type);
        EXPECT_EQ(hub.player1.GamesPlayed - before, k.counted) << static_cast<int>(k.type);
        EXPECT_EQ(hub.player1.DailyGamesData.GamesPlayed - daily, k.counted) << static_cast<int>(k.type);
        // Uncounted types must save too, hence a lower bound for all cases and not a tie to
        // k.counted.
        EXPECT_GE(hub.saves - saves, 1) << static_cast<int>(k.type);
    }
}

TEST_F(LifecycleTest, AttributionMilestonesAndAdLoads) {
    // Seeded one short of the milestone: the start itself counts the game, so 49 becomes 50 and
    // reports 5. Below, 99 becomes 100 and reports 6.
    hub.player1.GamesPlayed = 49;
    hub.player1.GamesPlayedToAd = 1;
    StartMatch(GameType::OneVsOne);
    EXPECT_EQ(services.attribution, std::vector<int>{5});
    EXPECT_EQ(services.adLoads, 0);  // the second game since the last ad
    hub.player1.GamesPlayed = 99;
    StartMatch(GameType::Blitz);
    EXPECT_EQ(services.attribution, (std::vector<int>{5, 6}));
    EXPECT_EQ(services.adLoads, 1);
    EXPECT_EQ(hub.player1.GamesPlayedToAd, 3);

    services.adLoads = 0;
    // A tournament is counted when a match starts at round 0. The start at round 1 belongs to the
    // same tournament and leaves the count at 1.
    hub.tournament.Round = 0;
    StartMatch(GameType::Tournament);
    EXPECT_EQ(hub.player1.Tournament16Played, 1);
    hub.tournament.Round = 1;
    StartMatch(GameType::Tournament);
    EXPECT_EQ(hub.player1.Tournament16Played, 1);
    hub.MakeBattleRoyaleLineUp(40);
    StartMatch(GameType::BattleRoyale);
    EXPECT_EQ(hub.player1.BattleRoyale40MatchPlayed, 1);
    // Three starts since the reset gave three loads. The ad counter stood at 3 after the load
    // above, so starting a match that loads an ad doesn't set it back.
    EXPECT_EQ(services.adLoads, 3);
}

TEST_F(LifecycleTest, EverySixthCasualMatchHasAStrongOpponent) {
    hub.isStrongBot = true;  // the casual count decides, whatever the model drew
    std::vector<bool> strong;
    // Twelve starts cover two full cycles: the 6th and 12th matches (i = 5 and 11) get the strong
    // bot, which shows that the pattern repeats.
    for (int i = 0; i < 12; ++i) {
        StartMatch(GameType::OneVsOneCasual);
        strong.push_back(model().IsBotStrong);
        EXPECT_FALSE(model().IsBotWeak);
        EXPECT_FALSE(model().IsBotSuperStrong);
    }
    const std::vector<bool> expected = {false, false, false, false, false, true, false, false, false, false, false, true};
    EXPECT_EQ(strong, expected);
    EXPECT_EQ(hub.player1.Casual1VS1GamesPlayed, 12);
    // Stays 0 although two strong opponents were met: starting such a match doesn't count towards
    // it.
    EXPECT_EQ(hub.player1.GamesPlayedToStrongAICasual, 0);
}

TEST_F(LifecycleTest, WorldTourBookkeeping) {
    hub.player1.GamesPlayed = 0;
    hub.player1.MonthlyEventData.GamesToChangeAI = 3;
    hub.isMonthlyEventGame = true;
    StartMatch(GameType::OneVsOne);
    // The start consumes the hub's flag: it moves into the model and is cleared, so it doesn't
    // carry over to the next match.
    EXPECT_FALSE(hub.isMonthlyEventGame);
    EXPECT_TRUE(model().IsMonthlyEventGame);
    EXPECT_TRUE(model().IsBotSuperStrong);  // the counter as it stood when the model was built
    EXPECT_EQ(hub.player1.MonthlyEventData.GamesToChangeAI, 0);
    const auto& results = *hub.player1.MonthlyEventData.MonthlyEventGameResults;
    ASSERT_EQ(results.size(), 1u);  // one entry appended for a results list that does not match the day
    // The day is entered as Loose at the start, before a ball has been played.
    EXPECT_EQ(results[0], vq::MonthlyEventGameResult::Loose);
    EXPECT_EQ(hub.player1.MonthlyEventData.Date, platform::DateTime::UtcNow().Date());
}

TEST_F(LifecycleTest, AWorldTourGameTakesTheUtcDayWhereverThePlayerIs) {
    // 02:00 UTC on the 16th is still the evening of the 15th west of UTC: days 1 to 15 are done, the game is
    // the 16th's.
    platform::Clock::SetCurrent(std::make_shared<platform::ManualClock>(
            platform::DateTime(2026, 3, 16, 2, 0, 0, platform::DateTimeKind::Utc)));
    // Five hours behind UTC makes the local time 21:00 on the 15th, so the local and UTC days
    // differ.
    platform::TimeZone::SetLocal(std::make_shared<platform::FixedTimeZone>(-5 * platform::TimeSpan::TicksPerHour));
    hub.player1.MonthlyEventData.MonthlyEventGameResults = vq::NewList<vq::MonthlyEventGameResult>();
    // Day d has its entry at index d - 1: fifteen wins fill 0 to 14, and the 16th's game must
    // append index 15 without touching index 14.
    hub.player1.MonthlyEventData.MonthlyEventGameResults->assign(15, vq::MonthlyEventGameResult::Win);
    hub.isMonthlyEventGame = true;
    StartMatch(GameType::OneVsOne);
    // A copy, so the checks can wait until the clock and zone have been reset. That reset has to
    // precede the ASSERT, which leaves the test at once when it fails and could let the fixed time
    // leak into later tests.
    const auto results = *hub.player1.MonthlyEventData.MonthlyEventGameResults;
    platform::Clock::SetCurrent(nullptr);
    platform::TimeZone::SetLocal(nullptr);
    ASSERT_EQ(results.size(), 16u);
    EXPECT_EQ(results[14], vq::MonthlyEventGameResult::Win) << "the 15th's result stays";
    EXPECT_EQ(results[15], vq::MonthlyEventGameResult::Loose);
}

TEST_F(LifecycleTest, MusicFollowsTheLaneThemeAndTheThemeButtonCycles) {
    hub.gameThemeId = 5;
    StartMatch(GameType::LocalGame);
    EXPECT_EQ(services.music, std::vector<std::string>{"WesternTheme"});
    c->OnChangeThemeClick();
    EXPECT_EQ(c->themeId, 6);
    // Theme 6 is the last one, so the next click wraps round to 0, and each click also starts the
    // new theme's music.
    c->OnChangeThemeClick();
    EXPECT_EQ(c->themeId, 0);
    EXPECT_EQ(services.music, (std::vector<std::string>{"WesternTheme", "WorldTheme", "JungleTheme"}));
    services.music.clear();
    // Battle royale plays its own round music in place of the lane theme's.
    StartMatch(GameType::BattleRoyale);
    EXPECT_EQ(services.music, std::vector<std::string>{"BattleRoyaleRound1"});
}

TEST_F(LifecycleTest, OneBallMaterialServesBothSides) {
    StartMatch(GameType::LocalGame);
    auto m = std::make_shared<engine::Material>("Ball7");
    // A list of one material fills both slots with the same pointer, so index 1 is valid as well.
    c->BallThemesLoaded({m});
    ASSERT_EQ(c->ballMaterials.size(), 2u);
    EXPECT_EQ(c->ballMaterials[1], m);
    hub.player1.SelectedBallId = 7;
    c->SwitchBallToNormal();
    EXPECT_EQ(mainBall()->Renderer->sharedMaterial(), m);
}

TEST_F(LifecycleTest, LeavingTheAppSurrendersByGameType) {
    struct Case {
        GameType type;
        bool pause;
        bool adShowing;
        bool finished;
        bool surrenders;
    };
    // A running 1v1 is surrendered when the event carries false and no ad is showing; true, an ad
    // or a finished match each prevents it. A friend game is given up with either value, even once
    // finished, while practice, daily challenge and tutorial stay open.
    const Case cases[] = {
        {GameType::OneVsOne, false, false, false, true},  {GameType::OneVsOne, true, false, false, false},
        {GameType::OneVsOne, false, true, false, false},  {GameType::OneVsOne, false, false, true, false},
        {GameType::FriendGame, true, false, false, true}, {GameType::FriendGame, false, false, true, true},
        {GameType::PracticeMode, false, false, false, false}, {GameType::DailyChallenge, false, false, false, false},
        {GameType::Tutorial, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        services.messages.clear();
        StartMatch(k.type);
        // Both flags are set between the start and the event, because the reaction to the event
        // depends on them.
        c->isAdWatched = k.adShowing;
        model().IsGameFinished = k.finished;
        hub.focusChanged.Invoke(k.pause);
        Frames(1);
        EXPECT_EQ(eng.activeSceneName() == "Menu", k.surrenders);
        if (k.type == GameType::FriendGame) {
            EXPECT_EQ(services.MessageNames().back(), "surrender");
            EXPECT_GE(services.disconnects, 1);
        }
    }
}

TEST_F(LifecycleTest, SurrenderRecordsTheMatchInTheProfile) {
    hub.player1.GamesPlayed = 0;
    hub.player1.CurrentWinStreak = 4;
    hub.player1.WinStreak1vs1Blitz = 2;
    hub.player1.HighestGameScore = 100;
    hub.isMonthlyEventGame = true;
    StartMatch(GameType::OneVsOne);
    // 300 beats the seeded best of 100 and so replaces it; the event totals take each side's score
    // separately, 300 and 120.
    side(0).SetScore(300);
    side(1).SetScore(120);
    c->OnSurrenderBtnClick();
    EXPECT_EQ(hub.player1.CurrentWinStreak, 0);
    // The 1v1 and Blitz streak is lost along with the general one.
    EXPECT_EQ(hub.player1.WinStreak1vs1Blitz, 0);
    EXPECT_EQ(hub.player1.AllGamesScore, 300);
    EXPECT_EQ(hub.player1.HighestGameScore, 300);
    EXPECT_EQ(hub.player1.MonthlyEventData.TotalScoreGot, 300);
    EXPECT_EQ(hub.player1.MonthlyEventData.TotalScoreAIGot, 120);
    EXPECT_EQ(services.attribution, std::vector<int>{2});  // "Completed_1_Game"
    EXPECT_EQ(services.Count("Click"), 1);
    Frames(1);
    EXPECT_EQ(eng.activeSceneName(), "Menu");

    hub.tournament.IsActive = true;
    StartMatch(GameType::Tournament);
    c->OnSurrenderBtnClick();
    // Surrendering one match gives up the whole tournament.
    EXPECT_FALSE(hub.tournament.IsActive);
}

TEST_F(LifecycleTest, EndsReturnToTheMenuByGameType) {
    // 1v1, Blitz, casual and battle royale wait for their reward popups; the others go back after 5 s.
    struct Case {
        GameType type;
        bool menu;
    };
    const Case cases[] = {{GameType::OneVsOne, false}, {GameType::LocalGame, true}, {GameType::Tournament, true},
                          {GameType::OneVsOneCasual, false}};
    for (const Case& k : cases) {
        StartMatch(k.type);
        ASSERT_TRUE(AutoPlay([](int s, int) { return s == 0 ? 0 : 6; }));
        // Half a second past the 5 s delay, so a return that is due has happened by now.
        RunSeconds(5.5);
        EXPECT_EQ(eng.activeSceneName() == "Menu", k.menu) << static_cast<int>(k.type);
    }
}

TEST_F(LifecycleTest, TournamentEndShowsTheAdWhenItsMomentComes) {
    services.adLoaded = true;
    hub.tournament = vq::Tournament(8, false);
    StartMatch(GameType::Tournament);
    ASSERT_TRUE(AutoPlay([](int s, int) { return s == 0 ? 0 : 6; }));
    // Without a loaded ad the tournament is back in the menu after 5.5 s. With one, the match
    // scene is still active at 7.5 s, because the return waits for the ad to close.
    RunSeconds(7.5);
    EXPECT_EQ(services.adShows, 1);
    EXPECT_EQ(eng.activeSceneName(), "TestMatch");
    ASSERT_TRUE(services.pendingAdClose);
    // Plays the part of the ad being closed; the menu follows within a frame.
    services.pendingAdClose();
    Frames(1);
    EXPECT_EQ(eng.activeSceneName(), "Menu");
}

TEST_F(LifecycleTest, RematchNeedsBothAnswers) {
    hub.friendOpponentId = 1;
    StartMatch(GameType::FriendGame);
    // The first yes just sets isRematchReady and the scene stays. The second yes finds the flag
    // set and leaves for the menu.
    c->OnRematchBtnClick(true);
    Frames(1);
    EXPECT_EQ(eng.activeSceneName(), "TestMatch");
    EXPECT_TRUE(c->isRematchReady);
    c->OnRematchBtnClick(true);
    Frames(1);
    EXPECT_EQ(eng.activeSceneName(), "Menu");

    StartMatch(GameType::FriendGame);
    // A single no is enough to leave, and the other player is still sent a rematch message.
    c->OnRematchBtnClick(false);
    Frames(1);
    EXPECT_EQ(eng.activeSceneName(), "Menu");
    EXPECT_EQ(services.MessageNames().back(), "rematch");
}

}  // namespace
