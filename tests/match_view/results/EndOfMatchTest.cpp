/*
 * Finishes matches of different game types on stepped game time and checks what each leaves
 * behind: profile statistics, banner, sounds, trophies, leaderboard posts, reward popup, ads. A
 * typical test fills the hub and the profile, calls Model() to build a game model from them and
 * bind the results to it, then End() to start the sequence and run six seconds. The hub, services
 * and recording popups live for the whole test, so loops over several matches reset what they
 * compare, and those that run the sequence again build a new results object. The banner and
 * rematch prompt are also driven directly.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ResultsFixture.h"

namespace {

using resultstest::RecordingPopup;
using resultstest::ResultsTest;
using vq::GameType;

/// Popups for the casual and battle-royale matches, which only count their openings.
class EndOfMatchTest : public ResultsTest {
protected:
    // Attaches the recording popups to the results built by the base fixture. A test that rebuilds
    // `results` loses both links and must set them again if it expects these popups to open. The
    // profile starts with nonzero statistics, so a value that was reset, kept or raised can be
    // told apart.
    EndOfMatchTest() {
        casual = engine::GameObject::Create("Casual")->AddComponent<RecordingPopup>();
        royale = engine::GameObject::Create("Royale")->AddComponent<RecordingPopup>();
        results->EndGamePopupCasual = casual;
        results->EndGamePopupBattleRoyale = royale;
        vq::Player& p = Player1();
        p.CurrentWinStreak = 4;
        p.LongestWinStreak = 4;
        p.WinStreak1vs1Blitz = 2;
        p.AllGamesScore = 1000;
        p.HighestGameScore = 1500;
    }
    // Compares whole names, so "Win" does not also count "YouWin".
    int Played(const std::string& sound) const {
        return static_cast<int>(std::count(services.sounds.begin(), services.sounds.end(), sound));
    }
    // Gives the game time of the first playing, or -1 if the sound never played. It relies on
    // `sounds` and `soundTimes` growing and being cleared together, which makes the index in one
    // valid in the other.
    double TimeOf(const std::string& sound) const {
        auto it = std::find(services.sounds.begin(), services.sounds.end(), sound);
        return it == services.sounds.end() ? -1 : services.soundTimes[static_cast<std::size_t>(it - services.sounds.begin())];
    }

    // Not owned here: the components belong to their game objects. They outlive a rebuilt results
    // object, so their counts run on across the matches of one test unless set back.
    RecordingPopup* casual = nullptr;
    RecordingPopup* royale = nullptr;
};

// One finished match and everything expected of it. The profile numbers are end values, not gains:
// with 1000 points before, a match of 900 is written as allScore 1900.
struct Ending {
    const char* name;
    GameType type;
    int localScore, otherScore;
    bool localWins;
    const char* banner;
    const char* firstSound;
    // The profile afterwards (from 4 / 4 / 2 / 1000 / 1500 and zeros).
    int wins, streak, longest, streak1v1, allScore, highest, piggy, wonToday, casualWins;
    /// Which reward popup opened: "1v1", "casual", "royale" or "".
    const char* popup;
};

// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

// Joins the prepared profile and popups with the table parameter; each row gets a newly
// constructed fixture, so no row sees another's statistics.
class MatchEndings : public EndOfMatchTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(MatchEndings, LeaveTheirStatisticsBannerSoundsAndPopup) {
    const Ending& c = GetParam();
    Model(c.type, c.localScore, c.otherScore, c.localWins);
    // Read before End() moves the clock, because the first sound is expected right at the start of
    // the sequence.
    const double start = engine::Time::timeAsDouble();
    End();
    // The banner told the outcome; once the reward popup opens over it, it is taken away.
    EXPECT_EQ(Banner(), c.banner);
    // An empty popup name in the row means no reward popup, and then the banner has to be still
    // showing after the six seconds.
    EXPECT_EQ(BannerShown(), std::string(c.popup).empty()) << "the banner stays only where no popup comes";
    // Stops the test here if the sound is missing or doubled, since the time checks below look at
    // its first playing.
    ASSERT_EQ(Played(c.firstSound), 1);
    // The row names the first sound only; the second follows from it, "Win" with "YouWin" and
    // "Loose" with "YouLoose".
    const std::string second = std::string(c.firstSound) == "Win" ? "YouWin" : "YouLoose";
    EXPECT_NEAR(TimeOf(second) - TimeOf(c.firstSound), 2.0, 0.02);
    EXPECT_NEAR(TimeOf(c.firstSound), start, 0.02);

    const vq::Player& p = Player1();
    EXPECT_EQ(p.Wins, c.wins);
    EXPECT_EQ(p.CurrentWinStreak, c.streak);
    EXPECT_EQ(p.LongestWinStreak, c.longest);
    EXPECT_EQ(p.WinStreak1vs1Blitz, c.streak1v1);
    EXPECT_EQ(p.AllGamesScore, c.allScore);
    EXPECT_EQ(p.HighestGameScore, c.highest);
    EXPECT_EQ(p.WeekendPiggyData.GamesPlayed, c.piggy);
    EXPECT_EQ(p.DailyGamesData.GamesWon, c.wonToday);
    EXPECT_EQ(p.Casual1VS1Wins, c.casualWins);
    // A lower bound, because the number of saves on the way is not part of what this table fixes.
    EXPECT_GE(hub.saves, 1);

    const std::string popup = c.popup;
    // All three popups are checked in every row, so opening a wrong one in addition to the right
    // one fails too.
    EXPECT_EQ(PopupOpen(), popup == "1v1");
    EXPECT_EQ(casual->opens, popup == "casual" ? 1 : 0);
    EXPECT_EQ(royale->opens, popup == "royale" ? 1 : 0);
    EXPECT_TRUE(services.scenes.empty());  // the menu comes after the popup (or from the match controller)
}

// The local score is added to the total win or lose, while the highest score moves only when
// beaten: surrendering at 1800 gives 1000 + 1800 = 2800 and raises 1500 to 1800, though the match
// is lost. WinStreak1vs1Blitz changes in OneVsOne and Blitz alone, so casual and tournament rows
// keep its 2. When the second player wins a local game, the banner names that player and the
// profile stays at its starting values. Row names become part of the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchEndings,
    ::testing::Values(
        Ending{"OneVsOneWin", GameType::OneVsOne, 900, 300, true, "Ana\nWINS!", "Win", 1, 5, 5, 3, 1900, 1500, 1, 1, 0, "1v1"},
        Ending{"OneVsOneLoss", GameType::OneVsOne, 300, 900, false, "Ana\nLOSE!", "Loose", 0, 0, 4, 0, 1300, 1500, 1, 0, 0, "1v1"},
        Ending{"OneVsOneSurrenderWhileAhead", GameType::OneVsOne, 1800, 300, false, "Ana\nLOSE!", "Loose", 0, 0, 4, 0, 2800,
               1800, 1, 0, 0, "1v1"},
        Ending{"OneVsOneBotSurrenders", GameType::OneVsOne, 200, 600, true, "Ana\nWINS!", "Win", 1, 5, 5, 3, 1200, 1500, 1, 1,
               0, "1v1"},
        Ending{"BlitzWin", GameType::Blitz, 2000, 500, true, "Ana\nWINS!", "Win", 1, 5, 5, 3, 3000, 2000, 1, 1, 0, "1v1"},
        Ending{"BlitzLoss", GameType::Blitz, 500, 2000, false, "Ana\nLOSE!", "Loose", 0, 0, 4, 0, 1500, 1500, 1, 0, 0, "1v1"},
        Ending{"CasualWin", GameType::OneVsOneCasual, 400, 100, true, "Ana\nWINS!", "Win", 1, 5, 5, 2, 1400, 1500, 1, 1, 1,
               "casual"},
        Ending{"CasualLoss", GameType::OneVsOneCasual, 100, 400, false, "Ana\nLOSE!", "Loose", 0, 0, 4, 2, 1100, 1500, 1, 0, 0,
               "casual"},
        Ending{"TournamentWin", GameType::Tournament, 700, 600, true, "Ana\nWINS!", "Win", 1, 5, 5, 2, 1700, 1500, 1, 1, 0, ""},
        Ending{"TournamentLoss", GameType::Tournament, 600, 700, false, "Ana\nLOSE!", "Loose", 0, 0, 4, 2, 1600, 1500, 1, 0, 0,
               ""},
        Ending{"LocalGameSecondPlayerWins", GameType::LocalGame, 300, 800, false, "Bot\nWINS!", "Win", 0, 4, 4, 2, 1000, 1500, 0,
               0, 0, ""}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// Plays several tour matches on one profile, each from a tour score of 1000, and follows the
// points into the profile, the model, the leaderboard post and the popup text.
TEST_F(EndOfMatchTest, WorldTourPointsByMargin) {
    struct Case {
        int local, bot;
        bool localWins;
        int points;
    };
    // The lost rows fit 50 points less one for each full 100 behind, never under 0: 250 behind
    // gives 50 - 2 = 48, 99 behind still 50, and 5100 behind stays at 0 instead of -1. The won
    // rows fit 100 points plus a tenth of the lead: 250 ahead gives 125, 5 ahead gives 100.
    const Case cases[] = {{700, 950, false, 48},  {0, 5000, false, 0},  {0, 5099, false, 0}, {0, 5100, false, 0},
                          {901, 1000, false, 50}, {950, 700, true, 125}, {705, 700, true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.local) + " against " + std::to_string(c.bot));
        vq::MonthlyEventData& tour = Player1().MonthlyEventData;
        // Clears the totals and win count of the previous row, so the exact values below belong to
        // one match.
        tour = {};
        tour.CurrentScore = 1000;
        // The list starts with Win in front and Loose at the back. A won row must therefore change
        // the back, while the front has to stay as it is.
        tour.MonthlyEventGameResults = vq::NewList<vq::MonthlyEventGameResult>(
            {vq::MonthlyEventGameResult::Win, vq::MonthlyEventGameResult::Loose});
        // Must be set before Model(), which constructs the game model from the hub; the assertion
        // after it stops the test if the flag did not arrive.
        hub.isMonthlyEventGame = true;
        services.posts.clear();
        vq::GameModel& m = Model(GameType::OneVsOne, c.local, c.bot, c.localWins);
        ASSERT_TRUE(m.IsMonthlyEventGame);
        // A new object can run the sequence afresh. Model() has just bound the old one, so the new
        // one needs its own Bind before End().
        results = vq::BuildGameViewResults(CanvasRect());
        results->Bind(&m, &hub, &services, &view, &royaleRows, &balls);
        End();
        EXPECT_EQ(tour.CurrentScore, 1000 + c.points);
        EXPECT_EQ(m.MonthlyEventGameScore, c.points);
        // Compares the whole list, so a second post or one to another board would fail. A result
        // of 0 points is posted as well.
        EXPECT_EQ(services.posts, std::vector<std::string>{"tour " + std::to_string(c.points)});
        EXPECT_EQ(tour.TotalScoreGot, c.local);
        EXPECT_EQ(tour.TotalScoreAIGot, c.bot);
        EXPECT_EQ(tour.GamesWon, c.localWins ? 1 : 0);
        EXPECT_EQ(tour.MonthlyEventGameResults->back(),
                  c.localWins ? vq::MonthlyEventGameResult::Win : vq::MonthlyEventGameResult::Loose);
        EXPECT_EQ(tour.MonthlyEventGameResults->front(), vq::MonthlyEventGameResult::Win);
    }
    // Reads the popup of the last row, 705 against 700, which earned 100 points.
    EXPECT_EQ(Popup().WorldTourScore->text(), "World Tour Score: 100");
}

// Plays single rounds of tournaments of 8, 16 and 32 players and checks which stage flag, win
// counters and scores they leave.
TEST_F(EndOfMatchTest, TournamentRoundsRecordTheStageAndTheFinal) {
    struct Case {
        int players, round;
        bool localWins;
        // What the profile gains: the stage flag set (or ""), tournaments won, of 16, of 32, events won.
        const char* flag;
        int won, won16, won32, events;
    };
    // Rounds count from 0, and the same round means a different stage in each size: round 0 is
    // Group32 for 32 players, Group16 for 16 and Quarter for 8. The finals are rounds 4, 3 and 2.
    // Winning one sets no stage flag but raises TournamentsWon; the finals of 16 and 32 also raise
    // their own counter and EventsWonTotal, the final of 8 does not.
    const Case cases[] = {
        {32, 0, true, "Group32", 0, 0, 0, 0},    {32, 1, true, "Group16", 0, 0, 0, 0},
        {32, 2, true, "Quarter", 0, 0, 0, 0},    {32, 3, true, "Semi", 0, 0, 0, 0},
        {32, 4, true, "", 1, 0, 1, 1},           {16, 0, true, "Group16", 0, 0, 0, 0},
        {16, 2, true, "Semi", 0, 0, 0, 0},       {16, 3, true, "", 1, 1, 0, 1},
        {8, 0, true, "Quarter", 0, 0, 0, 0},     {8, 2, true, "", 1, 0, 0, 0},
        {16, 3, false, "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, round " + std::to_string(c.round));
        hub.tournament = vq::Tournament(c.players, false);
        hub.tournament.Round = c.round;
        hub.tournament.TournamentScore = 1000;
        // The flags and counters are compared as exact values, so the marks of the previous row
        // have to go first.
        Player1().TournamentData = {};
        Player1().TournamentsWon = Player1().Tournament16Wins = Player1().Tournament32Wins = Player1().EventsWonTotal = 0;
        vq::GameModel& m = Model(GameType::Tournament, c.localWins ? 800 : 500, c.localWins ? 500 : 800, c.localWins);
        results = vq::BuildGameViewResults(CanvasRect());
        results->Bind(&m, &hub, &services, &view, &royaleRows, &balls);
        End();
        const vq::TournamentData& d = Player1().TournamentData;
        const std::string flag = c.flag;
        EXPECT_EQ(d.IsWinTournamentRound, c.localWins);
        EXPECT_EQ(d.IsWinGroup32, flag == "Group32");
        EXPECT_EQ(d.IsWinGroup16, flag == "Group16");
        EXPECT_EQ(d.IsWinQuartetFinal, flag == "Quarter");
        EXPECT_EQ(d.IsWinSemiFinal, flag == "Semi");
        EXPECT_EQ(Player1().TournamentsWon, c.won);
        EXPECT_EQ(Player1().Tournament16Wins, c.won16);
        EXPECT_EQ(Player1().Tournament32Wins, c.won32);
        EXPECT_EQ(Player1().EventsWonTotal, c.events);
        // The round moves on after a loss as well as after a win.
        EXPECT_EQ(hub.tournament.Round, c.round + 1);
        // The hub's tournament adds the match to its running score, 1000 + 800 = 1800 for a win,
        // whereas the profile's record below holds this match alone.
        EXPECT_EQ(hub.tournament.TournamentScore, 1000 + (c.localWins ? 800 : 500));
        EXPECT_EQ(d.TournamentScore, c.localWins ? 800 : 500);
        EXPECT_EQ(hub.tournament.Opponent->TournamentData.TournamentScore, c.localWins ? 500 : 800);
    }
    // The final of 16 won counts its emblem against the round after the increment.
    const auto& items = *Player1().TrophyRoomData;
    // TrophyRoomData is not reset in the loop, so the count covers all eleven rows: the won final
    // of 16 adds one, and neither its lost final nor the finals of 8 and 32 add another.
    auto emblem3 = std::find_if(items.begin(), items.end(),
                                [](const vq::TrophyRoomItem& i) { return i.TrophyType == vq::TrophyType::Emblem && i.Id == 3; });
    EXPECT_EQ(emblem3->Count, 1);
}

// Calls CheckDailyMissions() directly on a bound, finished model, without running the sequence,
// and compares the progress of eight mission types at once.
TEST_F(EndOfMatchTest, DailyMissionsAdvanceByMatch) {
    using T = vq::DailyMissionsType;
    struct Case {
        const char* name;
        GameType type;
        bool localWins;
        int tournamentPlayers, tournamentRound;
        // Progress afterwards of: Wins, Points, Characters, ScoreMoreOpponent, FriendMatch, TestTube, Tournament, Blitz.
        std::vector<int> progress;
    };
    // Points and ScoreMoreOpponent start at 50 and 5 and are replaced, not added to: 900 to 300
    // gives 900 and 900 - 300 = 600. Points moves in the won OneVsOne row but not in the Blitz or
    // tournament ones. Tournament counts a lost semi-final or a won final; a won semi-final leaves
    // it at 0. Test tubes count in every row, won or lost.
    const Case cases[] = {
        {"1v1 won 900 to 300", GameType::OneVsOne, true, 16, 0, {1, 900, 1, 600, 0, 3, 0, 0}},
        {"1v1 lost", GameType::OneVsOne, false, 16, 0, {0, 50, 0, 5, 0, 3, 0, 0}},
        {"Blitz won", GameType::Blitz, true, 16, 0, {1, 50, 1, 600, 0, 3, 0, 1}},
        {"casual won", GameType::OneVsOneCasual, true, 16, 0, {0, 50, 0, 5, 0, 3, 0, 0}},
        {"friend match won", GameType::FriendGame, true, 16, 0, {0, 50, 0, 5, 1, 3, 0, 0}},
        {"friend match lost", GameType::FriendGame, false, 16, 0, {0, 50, 0, 5, 0, 3, 0, 0}},
        {"semi-final of 16 lost", GameType::Tournament, false, 16, 2, {0, 50, 0, 5, 0, 3, 1, 0}},
        {"semi-final of 16 won", GameType::Tournament, true, 16, 2, {1, 50, 1, 600, 0, 3, 0, 0}},
        {"final of 16 won", GameType::Tournament, true, 16, 3, {1, 50, 1, 600, 0, 3, 1, 0}},
        {"final of 8 won", GameType::Tournament, true, 8, 2, {1, 50, 1, 600, 0, 3, 1, 0}},
        {"final of 32 won", GameType::Tournament, true, 32, 4, {1, 50, 1, 600, 0, 3, 1, 0}},
    };
    // Same order as the numbers in `progress`, since the two are matched by position.
    const T types[] = {T::Wins, T::Points, T::Characters, T::ScoreMoreOpponent,
                       T::FriendMatch, T::TestTube, T::Tournament, T::BlitzMatch};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto missions = std::make_shared<vq::DailyMissionsData>();
        missions->Missions = vq::NewList<std::shared_ptr<vq::DailyMission>>();
        for (T type : types) {
            auto mission = std::make_shared<vq::DailyMission>();
            mission->MissionType = type;
            mission->IsActive = true;
            // Above the largest progress in the table, 900, so no mission of these rows reaches
            // its limit.
            mission->Limit = 1000;
            // Nonzero starts for the two types that take over a value, so that an untouched
            // mission differs from a reset one.
            mission->Progress = type == T::Points ? 50 : type == T::ScoreMoreOpponent ? 5 : 0;
            missions->Missions->push_back(mission);
        }
        // Waiting and finished missions are left alone.
        auto waiting = std::make_shared<vq::DailyMission>();
        waiting->MissionType = T::TestTube;
        auto finished = std::make_shared<vq::DailyMission>();
        finished->MissionType = T::TestTube;
        // Active but already finished: being active alone must not be enough to advance it.
        finished->IsActive = finished->IsFinished = true;
        missions->Missions->push_back(waiting);
        missions->Missions->push_back(finished);
        // An empty entry in the list has to be skipped without stopping the check.
        missions->Missions->push_back(nullptr);
        Player1().DailyMissionsData = missions;
        // Set before Model(), as the model is constructed from the hub; the number of players and
        // the round together decide whether this is a semi-final or a final.
        hub.tournament = vq::Tournament(c.tournamentPlayers, false);
        hub.tournament.Round = c.tournamentRound;
        vq::GameModel& m = Model(c.type, c.localWins ? 900 : 300, c.localWins ? 300 : 900, c.localWins);
        // Has to follow Model(), which replaces the game model and with it any count set earlier.
        m.Player(m.GetPlayerId()).TestTubesActivatedCount = 3;
        results->CheckDailyMissions();
        std::vector<int> progress;
        // The first eight entries are the typed missions; 8 is the waiting one and 9 the finished
        // one.
        for (std::size_t i = 0; i < 8; ++i) progress.push_back((*missions->Missions)[i]->Progress);
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ((*missions->Missions)[8]->Progress, 0);
        EXPECT_EQ((*missions->Missions)[9]->Progress, 0);
    }
}

// Two won matches run against the same missions, to show what a second match does to progress
// already made.
TEST_F(EndOfMatchTest, PointsMissionTakesTheLastWinAndCharactersCountOnce) {
    auto missions = std::make_shared<vq::DailyMissionsData>();
    auto points = std::make_shared<vq::DailyMission>();
    points->MissionType = vq::DailyMissionsType::Points;
    points->IsActive = true;
    auto characters = std::make_shared<vq::DailyMission>();
    characters->MissionType = vq::DailyMissionsType::Characters;
    characters->IsActive = true;
    missions->Missions = vq::NewList<std::shared_ptr<vq::DailyMission>>({points, characters});
    Player1().DailyMissionsData = missions;
    // The lower score comes second on purpose: 700 at the end rules out both the sum, 1600, and
    // the best, 900. Both matches use the fixture's character 2, so it is listed and counted once.
    for (int score : {900, 700}) {
        Model(GameType::OneVsOne, score, 100, true);
        results->CheckDailyMissions();
    }
    EXPECT_EQ(points->Progress, 700);
    EXPECT_EQ(characters->Progress, 1);
    EXPECT_EQ(*characters->CharactersPlayed, std::vector<int>{2});
}

// Sets up points and activated tubes that would count in another game type, then expects no sound,
// no save, no progress and no popup; the banner alone appears.
TEST_F(EndOfMatchTest, PracticeShowsTheLocalWinAndChangesNothing) {
    Model(GameType::PracticeMode, 1200, 0, true);
    auto missions = std::make_shared<vq::DailyMissionsData>();
    auto tube = std::make_shared<vq::DailyMission>();
    tube->MissionType = vq::DailyMissionsType::TestTube;
    tube->IsActive = true;
    missions->Missions = vq::NewList<std::shared_ptr<vq::DailyMission>>({tube});
    Player1().DailyMissionsData = missions;
    model->Player(0).TestTubesActivatedCount = 2;
    End();
    EXPECT_EQ(Banner(), "Ana\nWINS!");
    EXPECT_TRUE(services.sounds.empty());
    EXPECT_EQ(hub.saves, 0);
    EXPECT_EQ(Player1().AllGamesScore, 1000);
    EXPECT_EQ(tube->Progress, 0);
    EXPECT_FALSE(PopupOpen());
}

// Plays a won and a lost friend match in one test, then opens the banner directly for a name that
// contains markup.
TEST_F(EndOfMatchTest, FriendMatchShowsTheResultAndKeepsTheProfile) {
    struct Case {
        bool localWins;
        const char* banner;
        std::vector<std::string> sounds;
    };
    hub.player2.Name = "<color=red>Rival</color>";
    const Case cases[] = {{true, "Ana\nWINS!", {"Win", "YouWin"}}, {false, "Ana\nLOSE!", {"Loose", "YouLoose"}}};
    for (const Case& c : cases) {
        services.ClearSounds();
        // Built before Model(), whose Bind then already reaches the new object, so no separate
        // Bind is needed.
        results = vq::BuildGameViewResults(CanvasRect());
        Model(GameType::FriendGame, 500, 400, c.localWins);
        End();
        EXPECT_EQ(Banner(), c.banner);
        EXPECT_EQ(services.sounds, c.sounds);
    }
    // No statistics, but the profile is saved after each result (its daily mission's progress).
    EXPECT_EQ(hub.saves, 2);
    EXPECT_EQ(Player1().Wins, 0);
    EXPECT_FALSE(PopupOpen());
    // The friend's name shows as it stands.
    results->WinPopup->Open(*hub.player2.Name, true);
    // The tags have to come out as plain characters of the name instead of being taken as
    // formatting.
    EXPECT_EQ(results->WinPopup->Text->visibleText(), "<color=red>Rival</color>\nWINS!");
    results->CloseWinPopup();
    EXPECT_FALSE(BannerShown());
}

// Both sides sit at one device here, so the trophies must look at player 0 and not at whoever won.
TEST_F(EndOfMatchTest, LocalGameCreditsTheProfileOnlyWithItsOwnSide) {
    // Returns -1 for a trophy missing from the table, so a wrong type or id fails the checks
    // against 0 instead of passing them.
    auto count = [&](vq::TrophyType type, int id) {
        for (const auto& i : *Player1().TrophyRoomData)
            if (i.TrophyType == type && i.Id == id) return i.Count;
        return -1;
    };
    // The second player wins with a perfect turn and character 13: none of it is the profile's.
    vq::GameModel& m = Model(GameType::LocalGame, 300, 800, false);
    m.Player(1).IsNotMissInRound = true;
    m.Player(1).IsNotMissInGame = true;
    hub.player2.CharacterId = 13;
    End();
    EXPECT_EQ(count(vq::TrophyType::Medal, 6), 0);
    EXPECT_EQ(count(vq::TrophyType::EpicTrophy, 0), 0);
    EXPECT_EQ(count(vq::TrophyType::LegendaryTrophy, 5), 0);

    // The profile's own perfect turn counts, win or lose.
    results = vq::BuildGameViewResults(CanvasRect());
    vq::GameModel& again = Model(GameType::LocalGame, 300, 800, false);
    // Set on player 0 this time, who loses 300 to 800 again; the medal still goes from 0 to 1.
    again.Player(0).IsNotMissInRound = true;
    End();
    EXPECT_EQ(count(vq::TrophyType::Medal, 6), 1);
}

// Runs a won battle royale and then an elimination on the same profile, so the second part starts
// from the streak the first one left.
TEST_F(EndOfMatchTest, BattleRoyaleWinAndElimination) {
    hub.battleRoyale = vq::BattleRoyale(40, false);
    Player1().BattleRoyale10MatchWon = 2;
    Player1().BattleRoyale40WinInRow = 3;
    Model(GameType::BattleRoyale, 900, 100, true);
    End();
    EXPECT_EQ(Banner(), "Ana\nWINS!");
    EXPECT_EQ(Player1().BattleRoyale40MatchWon, 1);
    EXPECT_EQ(Player1().BattleRoyale40WinInRow, 4);
    EXPECT_EQ(Player1().EventsWonTotal, 1);
    // The posted number is not the count for this size alone: BattleRoyale10MatchWon at 2 and the
    // new BattleRoyale40MatchWon of 1 make 3.
    EXPECT_EQ(services.posts, std::vector<std::string>{"royale 3"});
    EXPECT_EQ(royale->opens, 1);

    int stamps = 0;
    results = vq::BuildGameViewResults(CanvasRect());
    // The rebuilt results know neither the recording popup nor a stamp callback, so both are
    // attached before the match ends.
    results->EndGamePopupBattleRoyale = royale;
    results->OpenEliminatedStamp = [&] { ++stamps; };
    services.ClearSounds();
    Model(GameType::BattleRoyale, 100, 900, false);
    End();
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(Player1().BattleRoyale40WinInRow, 0);
    EXPECT_EQ(services.sounds, (std::vector<std::string>{"StampEliminated", "Eliminated"}));
    EXPECT_NEAR(TimeOf("Eliminated") - TimeOf("StampEliminated"), 0.5, 0.02);
    // Counted over both matches: the popup opens after an elimination as well as after a win.
    EXPECT_EQ(royale->opens, 2);
}

// Checks when an interstitial comes between the result and the reward popup, and that the popup
// then waits until the ad reports its close.
TEST_F(EndOfMatchTest, InterstitialOnlyWhenThePlayCountersAllowAndOneIsLoaded) {
    struct Case {
        const char* name;
        GameType type;
        int counter;
        bool loaded;
        int round;
        bool ad;
        int counterAfter;
    };
    // OneVsOne and Blitz show an ad from a counter of 3, casual from 2, and showing it sets the
    // counter to 0. With none loaded the counter stays, here at 5, so the next match can try
    // again. A tournament shows none even at 9. Battle royale goes by the round instead: 4 brings
    // the ad and 3 does not, with the counter at 0 in both.
    const Case cases[] = {
        {"1v1 at 2", GameType::OneVsOne, 2, true, 4, false, 2},
        {"1v1 at 3", GameType::OneVsOne, 3, true, 4, true, 0},
        {"1v1 at 5, none loaded", GameType::OneVsOne, 5, false, 4, false, 5},
        {"Blitz at 3", GameType::Blitz, 3, true, 2, true, 0},
        {"casual at 1", GameType::OneVsOneCasual, 1, true, 3, false, 1},
        {"casual at 2", GameType::OneVsOneCasual, 2, true, 3, true, 0},
        {"tournament", GameType::Tournament, 9, true, 4, false, 9},
        {"battle royale ended in round 4", GameType::BattleRoyale, 0, true, 4, true, 0},
        {"battle royale ended in round 3", GameType::BattleRoyale, 0, true, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool casualGame = c.type == GameType::OneVsOneCasual;
        // Casual matches have a counter of their own. The other one is set to 0, so a check of the
        // wrong counter would miss the ads expected at 2 or 3.
        Player1().GamesPlayedToAd = casualGame ? 0 : c.counter;
        Player1().GamesPlayedToAdCasual = casualGame ? c.counter : 0;
        services.interstitialLoaded = c.loaded;
        services.interstitials = 0;
        view.releases = 0;
        casual->opens = royale->opens = 0;
        results = vq::BuildGameViewResults(CanvasRect());
        results->EndGamePopupCasual = casual;
        results->EndGamePopupBattleRoyale = royale;
        vq::GameModel& m = Model(c.type, 900, 100, true);
        m.SetRound(c.round);
        results->BeginResultSequence();
        bool noticeSeen = false;
        // Steps frame by frame instead of calling End(), because the notice opens and closes again
        // within the run and would be missed by a look at the end.
        for (int i = 0; i < 800; ++i) {
            eng.Step(kFrame);
            noticeSeen |= results->AdPopup->activeSelf();
        }
        EXPECT_EQ(services.interstitials, c.ad ? 1 : 0);
        EXPECT_EQ(noticeSeen, c.ad);
        EXPECT_FALSE(results->AdPopup->activeSelf());
        EXPECT_EQ(casualGame ? Player1().GamesPlayedToAdCasual : Player1().GamesPlayedToAd, c.counterAfter);
        // Brings the popups to one number: the recording ones give their count of calls, the
        // built-in one just 1 or 0 for being open.
        auto opens = [&] {
            if (c.type == GameType::OneVsOneCasual) return casual->opens;
            if (c.type == GameType::BattleRoyale) return royale->opens;
            return PopupOpen() ? 1 : 0;
        };
        // No reward popup belongs to a tournament match, so the row ends here, before the checks
        // of its opening.
        if (c.type == GameType::Tournament) {
            EXPECT_EQ(opens(), 0);
            continue;
        }
        if (!c.ad) {
            EXPECT_EQ(opens(), 1);
            EXPECT_EQ(view.releases, 0);
            continue;
        }
        // The popup waits for the ad; a close reported twice opens it once.
        EXPECT_EQ(opens(), 0);
        // The recording services keep the callback after a call, so it can be run twice to stand
        // for an ad that reports its close two times.
        services.interstitialClose();
        services.interstitialClose();
        // The view is asked to release on each report, and not at all in the rows without an ad.
        EXPECT_EQ(view.releases, 2);
        if (c.type == GameType::OneVsOne || c.type == GameType::Blitz)
            EXPECT_TRUE(PopupOpen());
        else
            EXPECT_EQ(opens(), 2);  // the recording popups count every call; the real ones refuse the second
    }
}

TEST_F(EndOfMatchTest, TheSequenceRunsOncePerMatch) {
    Model(GameType::OneVsOne, 900, 300, true);
    results->BeginResultSequence();
    // With the call inside End() the sequence is started three times; the first start counts, so
    // one win is booked and "Win" plays once.
    results->BeginResultSequence();
    End();
    EXPECT_EQ(Player1().Wins, 1);
    EXPECT_EQ(Played("Win"), 1);
    EXPECT_TRUE(log.Contains("already started"));
}

// Without a popup there is no continue button to lead on, so the sequence itself has to load the
// menu, or the player would stay on the result.
TEST_F(EndOfMatchTest, MissingRewardPopupFallsBackToTheMenu) {
    results->EndGamePopupCasual = nullptr;
    Model(GameType::OneVsOneCasual, 900, 300, true);
    End();
    EXPECT_EQ(services.scenes, std::vector<std::string>{"Menu"});
    EXPECT_TRUE(log.Contains("No reward popup"));
}

// Follows the banner's width frame by frame: it grows by 50 a frame from 0 and stops at 1150.
TEST_F(EndOfMatchTest, BannerGrowsToItsFullWidthAndReopeningStartsOver) {
    vq::WinPopup* banner = results->WinPopup.get();
    banner->gameObject()->SetActive(true);
    auto width = [&] { return engine::RectTransform::Of(banner->gameObject())->sizeDelta().x; };
    banner->Open("Ana", false);
    EXPECT_EQ(width(), 0);
    // Index 0 of the sprite lists is the lost look and index 1 the won one.
    EXPECT_EQ(banner->Bg->sprite(), banner->BgSprites[0]);
    EXPECT_EQ(banner->Stars->sprite(), banner->StarsSprites[0]);
    Frames(10);
    EXPECT_EQ(width(), 500);
    // Reopened at 500 while still growing. After 22 frames the width is 22 * 50 = 1100, which
    // holds only if it began again at 0; going on from 500 would have reached the full width by
    // then.
    banner->Open("Ana", true);
    EXPECT_EQ(banner->Bg->sprite(), banner->BgSprites[1]);
    Frames(22);
    EXPECT_EQ(width(), 1100);
    Frames(1);
    EXPECT_EQ(width(), 1150);
    Frames(20);
    EXPECT_EQ(width(), 1150);
}

// Walks the prompt through its three states: the question with yes and no, the wait with leave
// alone, and the opponent gone with no button left.
TEST_F(EndOfMatchTest, RematchPromptStates) {
    vq::RematchPopup* prompt = results->RematchPopup.get();
    auto shown = [](const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); };
    prompt->Open();
    EXPECT_TRUE(prompt->gameObject()->activeSelf());
    EXPECT_TRUE(shown(prompt->YesBtn) && shown(prompt->NoBtn));
    EXPECT_FALSE(shown(prompt->LeaveBtn));
    prompt->WaitingForOpponent();
    EXPECT_EQ(prompt->Text->text(), "WAITING FOR OPPONENT");
    // False for the whole "or" means that every button in it is hidden.
    EXPECT_FALSE(shown(prompt->YesBtn) || shown(prompt->NoBtn));
    EXPECT_TRUE(shown(prompt->LeaveBtn));
    prompt->OpponentLeave();
    EXPECT_EQ(prompt->Text->text(), "OPPONENT LEAVE");
    EXPECT_FALSE(shown(prompt->YesBtn) || shown(prompt->NoBtn) || shown(prompt->LeaveBtn));
}

}  // namespace
