// The seam between the controller and the rules of a game type: the scripts a mode hands the controller's
// routines, and the order in which the turn check asks its mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControllerFixture.h"

namespace {

using vq::GameType;
using vq::Script;
using vq::TurnPhase;

// Scripts ------------------------------------------------------------------------------------------------

TEST(ScriptTest, RunsStepsUpToEachWaitThenEnds) {
    std::vector<std::string> done;
    Script s;
    s.Do([&] { done.push_back("a"); });
    s.Do([&] { done.push_back("b"); });
    s.Wait(1.5f);
    s.Step([&] {
        done.push_back("c");
        return Script::WaitFor(0.0f);
    });
    s.Do([&] { done.push_back("d"); });

    float wait = -1;
    ASSERT_TRUE(s.Next(wait));
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(wait, 1.5f);
    // A wait of 0 is still a wait: the routine goes on in the next frame.
    ASSERT_TRUE(s.Next(wait));
    EXPECT_FLOAT_EQ(wait, 0.0f);
    EXPECT_EQ(done.back(), "c");
    EXPECT_FALSE(s.Next(wait));
    EXPECT_EQ(done.back(), "d");
    EXPECT_FALSE(s.Stopped());
    EXPECT_FALSE(s.Next(wait)) << "an ended script stays ended";
    EXPECT_EQ(done.size(), 4u);
}

TEST(ScriptTest, ARepeatingStepWaitsForItsConditionAndAStopEndsTheRoutine) {
    int polls = 0;
    bool after = false;
    Script s;
    s.Step([&] { return ++polls < 3 ? Script::RepeatAfter(0.5f) : Script::Go(); });
    s.Step([] { return Script::Stop(); });
    s.Do([&] { after = true; });

    float wait = 0;
    EXPECT_TRUE(s.Next(wait));
    EXPECT_TRUE(s.Next(wait));
    EXPECT_FALSE(s.Next(wait));
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(s.Stopped());
    EXPECT_FALSE(after) << "nothing after a stop runs";
    EXPECT_FALSE(s.Next(wait));
    EXPECT_FALSE(after);
}

TEST(ScriptTest, AnEmptyScriptEndsAtOnce) {
    Script s;
    float wait = 0;
    EXPECT_FALSE(s.Next(wait));
    EXPECT_FALSE(s.Stopped());
}

// The turn check's order -----------------------------------------------------------------------------------

/// A game type of its own, as a new mode would add one: a plain match that records what the check asks.
class RecordingMode : public vq::MatchMode {
public:
    RecordingMode(vq::GameController& c, std::vector<std::string>& calls) : MatchMode(c), calls_(calls) {}
    bool TakesOverTurnCheck() override { return Ask("take over", TurnPhase::ThrowEnds), false; }
    bool HoldsEndedTurn() override { return Ask("hold", TurnPhase::TurnHeld), false; }
    Script TurnEnds(int& next) override {
        Ask("turn ends", TurnPhase::TurnEnds);
        return MatchMode::TurnEnds(next);
    }
    bool FinalTurnEnded() override { return Ask("final", TurnPhase::RoundEnds), false; }
    Script RoundEnds(bool& decided) override {
        Ask("round ends", TurnPhase::RoundEnds);
        return MatchMode::RoundEnds(decided);
    }
    void BeforeTurnChange() override { Ask("before change", TurnPhase::TurnChanges); }
    void ChangeTurn(int next) override {
        Ask("change", TurnPhase::TurnChanges);
        MatchMode::ChangeTurn(next);
    }
    void PrepareThrow(bool switched) override {
        Ask(switched ? "throw after change" : "throw", TurnPhase::MoverThrows);
        MatchMode::PrepareThrow(switched);
    }
    int RoundLimit() const override { return 1; }

private:
    void Ask(const std::string& what, TurnPhase expected) {
        calls_.push_back(what);
        EXPECT_EQ(c.turnPhase, expected) << what;
    }
    std::vector<std::string>& calls_;
};

class MatchModeTest : public matchtest::ControllerTest {};

TEST_F(MatchModeTest, TheTurnCheckAsksItsModeInTheOrderOfItsPhases) {
    StartMatch(GameType::LocalGame);
    RunSeconds(1.5);  // the intro's first check has run
    std::vector<std::string> calls;
    c->mode = std::make_unique<RecordingMode>(*c, calls);

    // A ball with balls left: the check goes straight to the next throw.
    PlayBall(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"take over", "throw"}));
    EXPECT_EQ(c->turnPhase, TurnPhase::MoverThrows);

    // The turn's last ball: every phase, in order, after the turn-end pause.
    while (side(0).BallsLeft() > 1) PlayBall(1);
    calls.clear();
    PlayBall(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"take over", "hold", "turn ends"}));
    RunSeconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"take over", "hold", "turn ends", "final", "round ends",
                                               "before change", "change", "throw after change"}));
    EXPECT_TRUE(side(1).IsMoveTurn());

    // The mode's round limit of 1 ends the match with the second turn.
    while (side(1).BallsLeft() > 1) PlayBall(4);
    calls.clear();
    PlayBall(4);
    RunSeconds(1.0);
    EXPECT_TRUE(model().IsGameFinished);
    EXPECT_TRUE(side(0).IsWin);
    EXPECT_EQ(calls, (std::vector<std::string>{"take over", "hold", "turn ends", "final", "round ends"}))
        << "a decided match neither changes the turn nor prepares a throw";
}

TEST_F(MatchModeTest, EveryGameTypeStartsWithItsMode) {
    struct Case {
        GameType type;
        int roundLimit;
        bool botOpponent, attackMagic, countsAsGame;
    };
    const Case cases[] = {
        {GameType::OneVsOne, 4, true, true, true},         {GameType::Tournament, 4, true, true, true},
        {GameType::OneVsOneCasual, 3, true, true, true},   {GameType::Blitz, 2, true, false, true},
        {GameType::BattleRoyale, 5, false, true, true},    {GameType::FriendGame, 4, false, true, true},
        {GameType::LocalGame, 4, false, true, true},       {GameType::PracticeMode, 4, false, true, false},
        {GameType::Tutorial, 4, false, true, false},       {GameType::DailyChallenge, 4, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        const int played = hub.player1.GamesPlayed;
        StartMatch(k.type);
        ASSERT_NE(c->mode, nullptr);
        EXPECT_EQ(c->RoundLimit(), k.roundLimit);
        EXPECT_EQ(c->mode->HasBotOpponent(), k.botOpponent);
        EXPECT_EQ(c->mode->HasAttackMagic(), k.attackMagic);
        EXPECT_EQ(hub.player1.GamesPlayed, played + (k.countsAsGame ? 1 : 0));
    }
}

}  // namespace
