#include <gtest/gtest.h>

#include "ControllerFixture.h"

namespace {

using vq::GameType;

class TurnTest : public matchtest::ControllerTest {};

class RecordingMagics : public vq::MatchMagics {
public:
    void StartAttack(int attackerId) override { attacks.push_back(attackerId); }
    std::vector<int> attacks;
};

TEST_F(TurnTest, LastRoundByGameType) {
    struct Case {
        GameType type;
        int rounds;
    };
    const Case cases[] = {{GameType::OneVsOne, 4}, {GameType::Tournament, 4}, {GameType::LocalGame, 4},
                          {GameType::OneVsOneCasual, 3}, {GameType::Blitz, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        services.sounds.clear();
        StartMatch(k.type);
        // Side 0 always finds the 50-point hole, side 1 the 30-point hole.
        ASSERT_TRUE(AutoPlay([](int s, int) { return s == 0 ? 1 : 4; }));
        EXPECT_TRUE(model().IsGameFinished);
        EXPECT_EQ(model().Round(), k.rounds);
        EXPECT_EQ(model().Turn(), 2 * k.rounds);
        EXPECT_TRUE(side(0).IsWin);
        EXPECT_FALSE(side(1).IsWin);
        EXPECT_EQ(view.results, 1);
        const int balls = k.type == GameType::Blitz ? 20 : k.type == GameType::OneVsOneCasual ? 5 : 7;
        EXPECT_EQ(side(0).Score(), 50 * balls * k.rounds);
        EXPECT_EQ(side(1).Score(), 30 * balls * k.rounds);
        view.results = 0;
    }
}

TEST_F(TurnTest, EqualScoresPlayTieBreakRoundsUntilOneEndsDifferent) {
    StartMatch(GameType::OneVsOne);
    const int firstMover = model().PlayerTurnId();
    // Equal through round 5 (35 throws each), then the second mover of round 6 scores more.
    ASSERT_TRUE(AutoPlay([firstMover](int s, int n) {
        if (n < 35) return 1;
        return s == firstMover ? 4 : 1;
    }));
    EXPECT_EQ(model().Round(), 6);
    EXPECT_EQ(model().Turn(), 12);
    EXPECT_TRUE(side(vq::GameModel::GetOpponentId(firstMover)).IsWin);
    EXPECT_EQ(side(0).Score() + side(1).Score(), 50 * 7 * 6 * 2 - 20 * 7);
}

TEST_F(TurnTest, TheTurnPassesWhenTheBallsRunOut) {
    hub.player1.GamesPlayed = 0;  // the human opens
    StartMatch(GameType::OneVsOne);
    RunSeconds(1.2);
    for (int i = 0; i < 7; ++i) PlayBall(i % 2 ? 1 : 3);
    EXPECT_TRUE(c->isWaitState);
    EXPECT_TRUE(opponent.throws.empty());
    RunSeconds(0.6);
    EXPECT_EQ(model().PlayerTurnId(), 1);
    EXPECT_EQ(model().Turn(), 2);
    EXPECT_FALSE(c->isWaitState);
    EXPECT_GT(c->timer, 49.0f);  // the clock starts again
    EXPECT_EQ(opponent.throws, std::vector<int>{1});  // the computer's throw routine started
    EXPECT_EQ(opponent.emoteChecks, std::vector<bool>{true});
    EXPECT_EQ(hub.player1.BestMoveScore, 3 * 50 + 4 * 40);
}

TEST_F(TurnTest, TheClockEndsTheTurnButWaitsForARollingBall) {
    StartMatch(GameType::LocalGame);
    RunSeconds(1.2 + 34);
    c->MoveBall({0, 0, 1}, false);
    RunSeconds(1.5);  // the clock runs out while the ball rolls
    EXPECT_FALSE(c->isTimerEnabled);
    EXPECT_EQ(model().Turn(), 1);
    EXPECT_EQ(services.Count("TimeIsUp"), 1);
    c->BallCatched(1, mainBall());
    RunSeconds(0.6);
    EXPECT_EQ(model().Turn(), 2);
    EXPECT_EQ(model().PlayerTurnId(), 1);
    EXPECT_TRUE(c->isTimerEnabled);

    RunSeconds(36);  // nobody throws: the clock alone ends the turn
    EXPECT_EQ(model().Turn(), 3);
    EXPECT_EQ(model().Round(), 2);
}

TEST_F(TurnTest, CountdownSoundForHumanMoversOnly) {
    auto runTo = [&](float left) { ASSERT_TRUE(eng.RunUntil([&] { return c->timer < left; }, 400, kFrame)); };
    StartMatch(GameType::LocalGame);
    runTo(11.2f);
    EXPECT_EQ(services.Count("Timer"), 0);
    runTo(10.95f);  // whole seconds 10
    EXPECT_EQ(services.Count("Timer"), 1);

    hub.player1.GamesPlayed = 0;  // the human opens
    StartMatch(GameType::OneVsOneCasual);
    runTo(6.2f);
    EXPECT_EQ(services.Count("Timer"), 1);  // a casual match counts down from 5 s
    runTo(5.95f);
    EXPECT_EQ(services.Count("Timer"), 2);
    runTo(0.1f);
    ASSERT_TRUE(eng.RunUntil([&] { return model().PlayerTurnId() == 1 && c->timer < 4; }, 60, kFrame));
    EXPECT_EQ(services.Count("Timer"), 2);  // none for the computer's turn
}

TEST_F(TurnTest, ComputerEmoteMomentsAndSurrenderCheck) {
    hub.player1.GamesPlayed = 0;
    StartMatch(GameType::OneVsOne);
    RunSeconds(1.2);
    model().EmoteTimer = 40;
    RunSeconds(11);
    EXPECT_EQ(opponent.spontaneous, 1);
    RunSeconds(40);  // the late-turn reaction at 2 s, then the clock ends the turn
    EXPECT_EQ(opponent.emoteChecks, (std::vector<bool>{false, true}));

    // The computer's turn: surrender is considered at its second and round, with a lead of 600 or more.
    ASSERT_EQ(model().PlayerTurnId(), 1);
    struct Case {
        int lead;
        int checks;
    };
    const Case cases[] = {{599, 0}, {600, 1}};
    for (const Case& k : cases) {
        opponent.surrenderChecks = 0;
        side(0).SetScore(1000 + k.lead);
        side(1).SetScore(1000);
        model().SetRound(model().BotRound);
        c->timer = static_cast<float>(model().BotTimer) + 0.5f;
        RunSeconds(0.7);
        // Asked in every frame of that second; the opponent rolls once per match.
        EXPECT_EQ(opponent.surrenderChecks > 0, k.checks > 0) << k.lead;
    }

    StartMatch(GameType::LocalGame);
    RunSeconds(40);
    EXPECT_EQ(opponent.emoteChecks.size(), 2u);  // no reactions in a local game
}

TEST_F(TurnTest, AReadyAttackStartsAtTheOpponentsTurn) {
    RecordingMagics magics;
    hub.player1.GamesPlayed = 0;
    StartMatch(GameType::OneVsOne);
    c->magics = &magics;
    RunSeconds(1.2);
    side(0).IsAttackMagicActive = true;
    for (int i = 0; i < 7; ++i) PlayBall(1);
    RunSeconds(0.6);
    EXPECT_EQ(magics.attacks, std::vector<int>{0});
    c->magics = nullptr;
}

TEST_F(TurnTest, TubeEffectsLastForTheNextBallOfTheSameTurn) {
    StartMatch(GameType::LocalGame);
    RunSeconds(1.2);
    model().IsGreenTubeActive = true;  // caught with this turn's first ball
    PlayBall(6);
    EXPECT_TRUE(model().IsGreenTubeEffectActivated);
    EXPECT_EQ(view.greenView, std::vector<bool>{true});
    PlayBall(6);
    EXPECT_EQ(side(0).Score(), 10 + 100);
    PlayBall(6);  // the effect has ended
    EXPECT_FALSE(model().IsGreenTubeActive);
    EXPECT_EQ(view.greenView, (std::vector<bool>{true, false}));
    EXPECT_EQ(side(0).Score(), 120);

    // Caught with the turn's last ball: never in force.
    for (int i = side(0).BallsLeft(); i > 1; --i) PlayBall(6);
    model().IsPurpleTubeActive = true;
    PlayBall(6);
    RunSeconds(0.6);
    EXPECT_FALSE(model().IsPurpleTubeActive);
    EXPECT_FALSE(model().IsPurpleTubeEffectActivated);
    EXPECT_EQ(drops.purple, 0);
}

TEST_F(TurnTest, PracticeEndsWithItsClockEvenWhenABallStillRolls) {
    StartMatch(GameType::PracticeMode);
    RunSeconds(1.2 + 299);
    c->MoveBall({0, 0, 1}, false);
    RunSeconds(1.5);
    ASSERT_EQ(c->balls.size(), 1u);
    EXPECT_FALSE(model().IsGameFinished);  // the ball is still in play
    c->BallCatched(1, c->balls.front().get());
    EXPECT_TRUE(model().IsGameFinished);
    EXPECT_TRUE(side(0).IsWin);
    EXPECT_EQ(side(0).Score(), 50);
    RunSeconds(5.2);
    EXPECT_EQ(eng.activeSceneName(), "Menu");
}

TEST_F(TurnTest, DailyChallengeTries) {
    StartMatch(GameType::DailyChallenge);
    EXPECT_EQ(view.dailyPopups, std::vector<int>{0});
    EXPECT_EQ(side(0).BallsLeft(), 1);
    const int target = model().DailyChallangeWinHoleId;
    EXPECT_GE(target, 0);
    EXPECT_LE(target, 4);
    c->StartDailyChallenge();  // the popup's play button
    PlayBall(target == 0 ? 1 : 0);
    EXPECT_EQ(view.dailyPopups, (std::vector<int>{0, 1}));
    EXPECT_TRUE(c->isWaitState);
    EXPECT_FALSE(c->isTimerEnabled);
    c->StartDailyChallenge();  // the second try after the ad
    EXPECT_EQ(side(0).BallsLeft(), 1);
    PlayBall(target);
    EXPECT_EQ(view.dailyPopups, (std::vector<int>{0, 1, 4}));
    EXPECT_GE(model().DailyChallageWin, 40);
    EXPECT_LE(model().DailyChallageWin, 100);
    EXPECT_EQ(model().DailyChallageTrys, 2);
}

TEST_F(TurnTest, FriendHostExchangesScoresAndChangesTheTurn) {
    hub.friendOpponentId = 1;
    services.opponentReady = true;
    StartMatch(GameType::FriendGame);
    RunSeconds(1.2);
    for (int i = 0; i < 7; ++i) PlayBall(1);
    services.Friend().Score(vq::ScoreMessage(0, 0, 0));  // the friend's totals of the turn, which the host awaits
    RunSeconds(3.9);
    EXPECT_EQ(model().PlayerTurnId(), 0);
    RunSeconds(0.2);
    auto names = services.MessageNames();
    ASSERT_EQ(names.size(), 1u + 7 + 2);
    EXPECT_EQ(names[8], "score");
    EXPECT_EQ(services.messages[8]["score"], 350);
    EXPECT_EQ(names[9], "changeTurn");
    EXPECT_EQ(services.messages[9]["id"], 0);
    RunSeconds(0.6);
    EXPECT_EQ(model().PlayerTurnId(), 1);
    EXPECT_EQ(side(1).BallsLeft(), 7);
}

TEST_F(TurnTest, FriendGuestWaitsForTheHostsTurnChange) {
    hub.friendOpponentId = 0;  // the friend hosts and opens
    services.opponentReady = true;
    StartMatch(GameType::FriendGame);
    RunSeconds(1.2);
    c->isTimerEnabled = false;  // the host's turn is over on this device too
    c->StartCheckTurn(0);
    RunSeconds(30);
    EXPECT_EQ(model().PlayerTurnId(), 1);
    EXPECT_EQ(services.MessageNames().back(), "score");
    // The host's "changeTurn" names the side it moved with, 0, which is this device's side that moves next.
    c->changeTurn = true;
    c->StartCheckTurn(0);
    RunSeconds(0.6);
    EXPECT_EQ(model().PlayerTurnId(), 0);
    EXPECT_EQ(model().Turn(), 2);
}

}  // namespace
