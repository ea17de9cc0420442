/*
 * Builds GameModel objects from the hub of the shared fixture and checks what construction
 * decides: the sides, the opening mover and the opponent's strength. Tests first set fields of the
 * hub, since those choices are made in the constructor. Construction also writes back into the
 * hub, spending one-shot flags and changing player fields, so a test that relies on such a field
 * sets it again before the next model. The later tests drive a finished model through ChangeTurn,
 * ChangeTurnById and CheckWinner, some counting notifications with an observer. Random rules are
 * checked by building many models and comparing shares or ranges.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/MatchEngineTest.h"
#include "match/models/GameModel.h"

namespace {

using vq::GameModel;
using vq::GameType;

// Counts notifications without looking at the sender, so a test can tell one combined notification
// from several, and silence from either.
class CountingObserver : public vq::Observer {
public:
    void OnObjectChanged(vq::Observable*) override { ++calls; }
    int calls = 0;
};

class GameModelTest : public MatchEngineTest {
protected:
    GameModelTest() {
        // Tournament models take side 1 from hub.tournament.Opponent, so the tournament has to be
        // in place before such a model is built.
        hub.tournament = vq::Tournament(16, false);
        hub.tournament.Opponent->Name = "Entrant";
        hub.player1.GamesPlayed = 20;  // past the weak-opponent and first-move rules unless a test says otherwise
    }
};

TEST_F(GameModelTest, CompositionByGameType) {
    struct Case {
        GameType type;
        int roundTime;
        int sides;
        bool side1Bot;
    };
    // The types with one side have no Player(1), which is why the checks on side 1 below depend on
    // c.sides.
    const Case cases[] = {
        {GameType::OneVsOne, 50, 2, true},        {GameType::Tournament, 35, 2, true},
        {GameType::DailyChallenge, 20, 1, false}, {GameType::LocalGame, 35, 2, false},
        {GameType::Blitz, 60, 2, true},           {GameType::FriendGame, 35, 2, false},
        {GameType::Tutorial, 20, 1, false},       {GameType::PracticeMode, 300, 1, false},
        {GameType::OneVsOneCasual, 20, 2, true},  {GameType::BattleRoyale, 45, 2, true},
    };
    for (const Case& c : cases) {
        GameModel m(c.type, hub);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(m.GameType, c.type);
        EXPECT_EQ(m.RoundTime, c.roundTime);
        EXPECT_EQ(m.Round(), 1);
        EXPECT_EQ(m.Turn(), 1);
        // Must be an ASSERT: with a wrong number of sides, the reads of Player(1) below could go
        // past the end.
        ASSERT_EQ(static_cast<int>(m.Players.size()), c.sides);
        EXPECT_EQ(m.Player(0).Player, &hub.player1);
        EXPECT_EQ(m.Player(0).Id(), 0);
        EXPECT_FALSE(m.Player(0).IsBot());
        EXPECT_FLOAT_EQ(m.EarthquakePower, 0.035f);
        if (c.sides == 2) {
            EXPECT_EQ(m.Player(1).Id(), 1);
            EXPECT_EQ(m.Player(1).IsBot(), c.side1Bot);
            const vq::Player* expected =
                c.type == GameType::Tournament ? hub.tournament.Opponent.get() : &hub.player2;
            EXPECT_EQ(m.Player(1).Player, expected);
            // Some types pick the opener at random, so this only demands that exactly one side has
            // the move.
            EXPECT_NE(m.Player(0).IsMoveTurn(), m.Player(1).IsMoveTurn());
        }
    }
}

TEST_F(GameModelTest, FixedOpeningMovers) {
    // Local and battle-royale games: the local side opens; friend games: the host opens.
    for (GameType t : {GameType::LocalGame, GameType::BattleRoyale, GameType::DailyChallenge, GameType::PracticeMode}) {
        GameModel m(t, hub);
        EXPECT_TRUE(m.Player(0).IsMoveTurn()) << static_cast<int>(t);
    }
    for (int opponentId : {0, 1}) {
        hub.friendOpponentId = opponentId;
        GameModel m(GameType::FriendGame, hub);
        // The id in the hub belongs to the opponent: 1 makes the local side host and opener, 0
        // gives both roles to side 1, while the local player keeps index 0.
        const bool host = opponentId == 1;
        EXPECT_EQ(m.Player(0).IsHost, host);
        EXPECT_EQ(m.Player(1).IsHost, !host);
        EXPECT_EQ(m.Player(0).IsMoveTurn(), host);
        EXPECT_EQ(m.Player(1).IsMoveTurn(), !host);
    }
    for (bool first : {true, false}) {
        hub.player1.TournamentData.IsFirstMove = first;
        // Set to true on each pass, so that reading false after construction proves the
        // constructor cleared it.
        hub.player1.TournamentData.IsWinTournamentRound = true;
        GameModel m(GameType::Tournament, hub);
        EXPECT_EQ(m.Player(0).IsMoveTurn(), first);
        EXPECT_FALSE(hub.player1.TournamentData.IsWinTournamentRound);
    }
}

TEST_F(GameModelTest, OpponentOpensByGamesPlayed) {
    struct Case {
        int games;
        double percent;
    };
    // The values sit on both sides of each threshold: up to 5 games the opponent never opens, from
    // 6 to 15 it opens in 20% of games, from 16 on in 40%.
    const Case cases[] = {{0, 0}, {5, 0}, {6, 20}, {15, 20}, {16, 40}, {300, 40}};
    for (const Case& c : cases) {
        hub.player1.GamesPlayed = c.games;
        for (GameType t : {GameType::OneVsOne, GameType::Blitz, GameType::OneVsOneCasual}) {
            int botFirst = 0;
            // At 40% the standard deviation over 1500 models is about 1.3 points, so the tolerance
            // of 4.0 is roughly three deviations. A smaller n would need a wider tolerance, or the
            // test would fail by chance.
            const int n = 1500;
            for (int i = 0; i < n; ++i) {
                GameModel m(t, hub);
                if (m.Player(1).IsMoveTurn()) ++botFirst;
            }
            if (c.percent == 0)
                EXPECT_EQ(botFirst, 0) << c.games;
            else
                EXPECT_NEAR(100.0 * botFirst / n, c.percent, 4.0) << c.games << " type " << static_cast<int>(t);
        }
    }
}

TEST_F(GameModelTest, WeakOpponentByGamesPlayed) {
    struct Case {
        int games;
        bool weak;
        int low, high;  // limit range, upper excluded
    };
    // Each band is probed at its first and last game count: 0 to 3, 4 to 6, 7 to 9. From 10 games
    // on the opponent is not weak, and the range {0, 1} with its upper end excluded demands a
    // limit of exactly 0.
    const Case cases[] = {{0, true, 380, 499}, {3, true, 380, 499}, {4, true, 500, 649}, {6, true, 500, 649},
                          {7, true, 650, 899}, {9, true, 650, 899}, {10, false, 0, 1}};
    for (const Case& c : cases) {
        hub.player1.GamesPlayed = c.games;
        for (int i = 0; i < 200; ++i) {
            GameModel m(GameType::OneVsOne, hub);
            ASSERT_EQ(m.IsBotWeak, c.weak) << c.games;
            ASSERT_GE(m.WeakBotTotalScoreLimit, c.low);
            ASSERT_LT(m.WeakBotTotalScoreLimit, c.high);
        }
    }
}

TEST_F(GameModelTest, WorldTourStrengthFollowsItsCounter) {
    struct Case {
        int gamesToChangeAI;
        bool weak, strong, superStrong;
    };
    // The fixture's 20 games rule out a weak opponent in a plain 1v1, so the weak result for
    // counter 0 has to come from the counter. A value of 1 gives an opponent with no strength flag
    // at all.
    const Case cases[] = {{0, true, false, false}, {1, false, false, false}, {2, false, true, false}, {3, false, false, true}};
    for (const Case& c : cases) {
        hub.player1.MonthlyEventData.GamesToChangeAI = c.gamesToChangeAI;
        hub.player1.IsWinRateCorrectionActive = true;  // ignored in world-tour games
        hub.isMonthlyEventGame = true;
        GameModel m(GameType::OneVsOne, hub);
        EXPECT_TRUE(m.IsMonthlyEventGame);
        EXPECT_EQ(m.IsBotWeak, c.weak) << c.gamesToChangeAI;
        EXPECT_EQ(m.IsBotStrong, c.strong) << c.gamesToChangeAI;
        EXPECT_EQ(m.IsBotSuperStrong, c.superStrong) << c.gamesToChangeAI;
        // A world-tour weak opponent of a seasoned player keeps the limit 0.
        if (c.weak) {
            EXPECT_EQ(m.WeakBotTotalScoreLimit, 0);
        }
    }
}

TEST_F(GameModelTest, OneShotFlagsAreConsumed) {
    // Both flags are raised together to show that one construction spends both, rather than
    // leaving the second for the next game.
    hub.isSuperStrongBot = true;
    hub.isStrongBot = true;
    {
        GameModel m(GameType::OneVsOne, hub);
        EXPECT_FALSE(hub.isSuperStrongBot);
        EXPECT_FALSE(hub.isStrongBot);
        EXPECT_TRUE(m.IsBotSuperStrong);
        EXPECT_FALSE(m.IsBotWeak);
        // The strong flag is applied after the super-strong one.
        EXPECT_TRUE(m.IsBotStrong);
    }
    // Nothing is set again before this model, so a strength left here would mean that a spent flag
    // leaked into the following game.
    GameModel next(GameType::OneVsOne, hub);
    EXPECT_FALSE(next.IsBotSuperStrong);
    EXPECT_FALSE(next.IsBotStrong);

    hub.isStrongBot = true;
    // The casual type spends the strong flag as well, so the flag is not tied to the ranked 1v1
    // type.
    GameModel casual(GameType::OneVsOneCasual, hub);
    EXPECT_TRUE(casual.IsBotStrong);
    EXPECT_FALSE(hub.isStrongBot);
}

TEST_F(GameModelTest, WinRateCorrectionMakesTheOpponentStrong) {
    hub.player1.IsWinRateCorrectionActive = true;
    for (GameType t : {GameType::OneVsOne, GameType::Blitz}) {
        GameModel m(t, hub);
        EXPECT_TRUE(m.IsBotStrong) << static_cast<int>(t);
    }
    hub.player1.IsWinRateCorrectionActive = false;
    int strong = 0;
    // Without the correction a Blitz opponent is still strong in about a quarter of games. The
    // deviation over 2000 models is about 1 point, which leaves the 3.5 tolerance well clear of
    // chance.
    const int n = 2000;
    for (int i = 0; i < n; ++i) strong += GameModel(GameType::Blitz, hub).IsBotStrong ? 1 : 0;
    EXPECT_NEAR(100.0 * strong / n, 25.0, 3.5);
}

TEST_F(GameModelTest, TournamentOpponentByStage) {
    struct Case {
        int players, round;
        bool vip, winRate;
        bool weak, strong, superStrong;
    };
    // Strength rises towards the final, whose index depends on the size: round 3 with 16 players,
    // round 4 with 32. Round 2 is already strong in both sizes. The win-rate correction is no
    // general override: with it on, {16, 0} stays weak and {16, 1} stays plain, while {8, 1} is
    // strong. In the VIP row even round 0 is strong.
    const Case cases[] = {
        {16, 0, false, true, true, false, false},   {16, 1, false, true, false, false, false},
        {16, 2, false, false, false, true, false},  {16, 3, false, false, false, false, true},
        {32, 0, false, false, true, false, false},  {32, 1, false, false, false, false, false},
        {32, 2, false, false, false, true, false},  {32, 3, false, false, false, true, false},
        {32, 4, false, false, false, false, true},  {8, 0, true, false, false, true, false},
        {8, 2, false, false, false, false, false},  {8, 1, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        hub.tournament.PlayersCount = c.players;
        hub.tournament.Round = c.round;
        hub.tournament.IsVIP = c.vip;
        hub.player1.IsWinRateCorrectionActive = c.winRate;
        // All four inputs are assigned on each pass, so no row inherits a value from the row
        // before it.
        GameModel m(GameType::Tournament, hub);
        SCOPED_TRACE(testing::Message() << c.players << " players, round " << c.round);
        EXPECT_EQ(m.IsBotWeak, c.weak);
        EXPECT_EQ(m.IsBotStrong, c.strong);
        EXPECT_EQ(m.IsBotSuperStrong, c.superStrong);
    }
}

TEST_F(GameModelTest, CasualCharacterElevenGetsItsAttackLimit) {
    hub.player1.CharacterId = 11;
    hub.player1.AttackMagicLimit = 250;
    GameModel m(GameType::OneVsOneCasual, hub);
    // The limit is written to the hub's player, not to a copy in the model, so it outlasts the
    // model.
    EXPECT_EQ(hub.player1.AttackMagicLimit, 180);
    hub.player1.CharacterId = 3;
    // The first model lowered this to 180; it is raised again so that an unchanged 250 shows the
    // rule is skipped for other characters.
    hub.player1.AttackMagicLimit = 250;
    GameModel other(GameType::OneVsOneCasual, hub);
    EXPECT_EQ(hub.player1.AttackMagicLimit, 250);
}

TEST_F(GameModelTest, TutorialAppliesTheFirstCharacter) {
    vq::Character::Data d;
    d.id = 0;
    d.attackMagicLimit = 111;
    d.attackMagicId = 2;
    hub.characters = {vq::Character(d)};
    // Starts from a character that is not in the list, so the 0 read below must have been assigned
    // by the constructor.
    hub.player1.CharacterId = 7;
    GameModel m(GameType::Tutorial, hub);
    EXPECT_EQ(hub.player1.CharacterId, 0);
    EXPECT_EQ(hub.player1.AttackMagicLimit, 111);
    EXPECT_EQ(hub.player1.AttackMagicId, 2);
}

TEST_F(GameModelTest, SurrenderMomentsUseUpperExcludedRanges) {
    std::set<int> timers, rounds;
    // The timer has 25 possible values, 5 to 29. With 1500 draws, missing either end is
    // practically impossible if the draws are even, so both ends can be compared exactly.
    for (int i = 0; i < 1500; ++i) {
        GameModel m(GameType::LocalGame, hub);
        timers.insert(m.BotTimer);
        rounds.insert(m.BotRound);
    }
    EXPECT_EQ(*timers.begin(), 5);
    EXPECT_EQ(*timers.rbegin(), 29);
    EXPECT_EQ(rounds, (std::set<int>{2, 3}));
}

TEST_F(GameModelTest, ChangeTurnBallsByTypeAndRound) {
    struct Case {
        GameType type;
        int round;
        int balls;
    };
    // Only battle royale varies with the round: 17, 14, 13 and 45 balls in rounds 1 to 4, then 7
    // in round 5. Blitz gives 20 in both rounds tried.
    const Case cases[] = {
        {GameType::OneVsOne, 1, 7},     {GameType::Tournament, 3, 7},   {GameType::LocalGame, 5, 7},
        {GameType::Blitz, 1, 20},       {GameType::Blitz, 4, 20},       {GameType::OneVsOneCasual, 2, 5},
        {GameType::BattleRoyale, 1, 17}, {GameType::BattleRoyale, 2, 14}, {GameType::BattleRoyale, 3, 13},
        {GameType::BattleRoyale, 4, 45}, {GameType::BattleRoyale, 5, 7},
    };
    for (const Case& c : cases) {
        GameModel m(c.type, hub);
        m.SetRound(c.round);
        // Read before the change, because the waiting side becomes the mover and PlayerWaitId then
        // names the other one. Reading it also spares the test from knowing who opened.
        const int waiting = m.PlayerWaitId();
        m.ChangeTurn();
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " round " << c.round);
        const int mover = c.type == GameType::BattleRoyale ? 0 : waiting;
        EXPECT_EQ(m.PlayerTurnId(), mover);
        EXPECT_EQ(m.Player(mover).BallsLeft(), c.balls);
        EXPECT_TRUE(m.Player(mover).IsMoveTurn());
        EXPECT_FALSE(m.Player(GameModel::GetOpponentId(mover)).IsMoveTurn());
        EXPECT_EQ(m.Turn(), 2);
    }
}

TEST_F(GameModelTest, BattleRoyaleTurnAlwaysGoesToTheLocalSide) {
    GameModel m(GameType::BattleRoyale, hub);
    // Several passes are needed: plain alternation from side 0 would hand the turn to side 1 on
    // the first and third.
    for (int i = 0; i < 4; ++i) {
        m.ChangeTurn();
        EXPECT_EQ(m.PlayerTurnId(), 0);
        EXPECT_FALSE(m.Player(1).IsMoveTurn());
    }
}

TEST_F(GameModelTest, ChangeTurnResetsTheSidesAndAlwaysNotifies) {
    GameModel m(GameType::LocalGame, hub);
    CountingObserver obs;
    m.AddObserver(&obs);
    // These references are read again after the turn changes, so the model has to update its sides
    // in place and not replace them.
    auto& oldMover = m.Player(0);
    auto& newMover = m.Player(1);
    oldMover.ScorePerRound = 140;
    newMover.IsLightningSpawned = newMover.IsPrizeAndBombSpawned = newMover.IsGreenTubeSpawned = true;
    newMover.IsPurpleTubeSpawned = newMover.IsYellowTubeSpawned = newMover.isOrangeTubeSpawned = true;
    newMover.SetBallsLeft(0);
    m.ChangeTurn();
    // The turn, score, balls and spawn flags all change, yet the model's observer hears of it
    // once.
    EXPECT_EQ(obs.calls, 1);
    EXPECT_EQ(oldMover.ScorePerRound, 0);
    EXPECT_FALSE(newMover.IsLightningSpawned || newMover.IsPrizeAndBombSpawned || newMover.IsGreenTubeSpawned ||
                 newMover.IsPurpleTubeSpawned || newMover.IsYellowTubeSpawned || newMover.isOrangeTubeSpawned);
    EXPECT_EQ(newMover.BallsLeft(), 7);
    EXPECT_GE(m.EmoteTimer, 7);
    // RoundTime is 35 in a local game, so the timer lies between 7 and 28, away from both ends of
    // the turn.
    EXPECT_LT(m.EmoteTimer, m.RoundTime - 6);

    m.ChangeTurnById(1);  // a turn to the side that already moves still counts and notifies
    EXPECT_EQ(obs.calls, 2);
    EXPECT_EQ(m.Turn(), 3);
    // Round and turn already hold these values, and setting an equal value must not notify.
    m.SetRound(1);
    m.SetTurn(3);
    EXPECT_EQ(obs.calls, 2);
}

TEST_F(GameModelTest, PerfectTurnsInOneVsOne) {
    // With the fixture's 20 games the opponent would open about 40% of the time, and the first
    // ChangeTurn would then end side 1's turn instead of side 0's.
    hub.player1.GamesPlayed = 0;  // the local side opens
    GameModel m(GameType::OneVsOne, hub);
    auto& p0 = m.Player(0);
    // Seven hits on holes 0 to 5, with hole 0 twice: a perfect turn needs seven good hits, not
    // seven different holes.
    p0.HitHolesId = {0, 1, 2, 3, 4, 5, 0};
    m.ChangeTurn();
    EXPECT_TRUE(p0.IsNotMissInRound);
    EXPECT_TRUE(p0.IsNotMissInGame);
    EXPECT_TRUE(p0.HitHolesId.empty());
    m.ChangeTurn();  // side 1's turn ends
    p0.HitHolesId = {0, 1, 2};
    m.ChangeTurn();
    // Three hits cost the side its game-wide flag, while the round flag still reads true. The two
    // must not be treated as one.
    EXPECT_TRUE(p0.IsNotMissInRound);
    EXPECT_FALSE(p0.IsNotMissInGame);
    m.ChangeTurn();
    p0.HitHolesId = {0, 1, 2, 3, 4, 5, 6};  // hole 6 spoils a full turn
    m.ChangeTurn();
    EXPECT_FALSE(p0.IsNotMissInGame);

    GameModel local(GameType::LocalGame, hub);
    local.Player(0).HitHolesId = {0, 1, 2, 3, 4, 5, 0};
    local.ChangeTurn();
    EXPECT_FALSE(local.Player(0).IsNotMissInGame);  // only 1v1 judges perfect turns
}

TEST_F(GameModelTest, ChangeTurnByIdGivesSevenBalls) {
    // Makes the local side open, so that the call for id 1 below is a real handover.
    hub.friendOpponentId = 1;
    GameModel m(GameType::FriendGame, hub);
    m.Player(0).ScorePerRound = 50;
    m.Player(1).SetBallsLeft(0);
    m.Player(1).IsLightningSpawned = true;
    m.ChangeTurnById(1);
    EXPECT_EQ(m.PlayerTurnId(), 1);
    EXPECT_EQ(m.Player(1).BallsLeft(), 7);
    EXPECT_FALSE(m.Player(1).IsLightningSpawned);
    EXPECT_EQ(m.Player(0).ScorePerRound, 0);
    // Unlike ChangeTurn, which rolls a new emote moment, this path leaves the timer at 0.
    EXPECT_EQ(m.EmoteTimer, 0);
    m.ChangeTurnById(7);  // an id of no side changes no side
    // The count goes 1, 2, 3: the unknown id still uses up a turn.
    EXPECT_EQ(m.Turn(), 3);
}

TEST_F(GameModelTest, CheckWinner) {
    GameModel m(GameType::LocalGame, hub);
    m.Player(0).SetScore(700);
    m.Player(1).SetScore(700);
    // A tie decides nothing: the game stays open and neither side is marked, so the same model can
    // be judged again once the scores differ.
    m.CheckWinner();
    EXPECT_FALSE(m.IsGameFinished);
    EXPECT_FALSE(m.Player(0).IsWin || m.Player(1).IsWin);
    m.Player(1).SetScore(710);
    m.CheckWinner();
    EXPECT_TRUE(m.IsGameFinished);
    EXPECT_TRUE(m.Player(1).IsWin);
    EXPECT_FALSE(m.Player(0).IsWin);
    EXPECT_EQ(m.PlayerWinId(), 1);
}

TEST_F(GameModelTest, SideQueries) {
    GameModel m(GameType::LocalGame, hub);
    EXPECT_EQ(m.PlayerTurnId(), 0);
    EXPECT_EQ(m.PlayerWaitId(), 1);
    EXPECT_EQ(GameModel::GetOpponentId(0), 1);
    EXPECT_EQ(GameModel::GetOpponentId(1), 0);
    // An id of no side maps to 0, so callers get a usable index but no sign that the id was wrong.
    EXPECT_EQ(GameModel::GetOpponentId(5), 0);
    EXPECT_EQ(m.GetPlayerId(), 0);
    // Neither side of a local game is a computer, yet the answer is 1, so the result does not
    // prove that a bot exists.
    EXPECT_EQ(m.GetBotId(), 1);
    m.Player(0).SetIsBot(true);
    // With side 0 marked as the bot both answers swap, so they follow the flag and not the index.
    EXPECT_EQ(m.GetPlayerId(), 1);
    EXPECT_EQ(m.GetBotId(), 0);
}

}  // namespace
