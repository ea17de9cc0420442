#include <gtest/gtest.h>

#include "match/magic/MagicFixture.h"

namespace matchtest {
namespace {

using vq::GameType;
using vq::MagicRules;

/// What an attack does to the lane, checked while in force (true) and after its undo (false).
using LaneCheck = std::function<bool(MagicTest&, RecordingMagicView&)>;

struct AttackCase {
    int id;
    /// Throws the victim loses, and the clock's new time left (-1: not set).
    int throwsTaken;
    float timeLeft;
    /// The hindrance is on the lane while the attack is in force.
    LaneCheck inForce;
    /// The sound kept in the attack's handle, if any.
    const char* keptSound;
};

class AttackMagicsTest : public MagicTest {
protected:
    /// The first mover arms attack `id` and ends its turn; returns once the attack routine has started on the
    /// other side's turn.
    void ArmAndPass(GameType type, int id) {
        Start(type, 0, id, 0, id);
        const int attacker = model().PlayerTurnId();
        ChargeAttack(attacker);
        ASSERT_TRUE(side(attacker).IsAttackMagicActive);
        FinishTurn();
        ASSERT_EQ(model().PlayerTurnId(), 1 - attacker);
        ASSERT_TRUE(c->isWaitState) << "the attack holds the victim's turn";
    }
    /// Plays side 1's first throw to its end.
    void VictimThrows() {
        c->MoveBall({0, 0, 1}, false);
        ASSERT_TRUE(mainBall()->IsMoving);
        c->OnMissBall(mainBall());
        RunSeconds(0.1);
    }
};

TEST_F(AttackMagicsTest, EachAttackHindersTheVictimsFirstThrowAfterItsDelayAndIsUndoneWhenItEnds) {
    auto effect = [](int e) { return [e](MagicTest&, RecordingMagicView& v) { return v.effects[e]; }; };
    auto none = [](MagicTest&, RecordingMagicView&) { return true; };
    const AttackCase cases[] = {
        {0, 0, -1,
         [](MagicTest& t, RecordingMagicView&) {
             // The camera shakes about where it stands.
             const engine::Vector3 d = t.c->Camera->transform()->position() - t.c->cameraStartPos;
             return t.c->isShakeActive && d.magnitude() < 0.3f && d.magnitude() > 0;
         },
         "EarthquakeHipo"},
        {1, 2, -1, none, nullptr},
        {2, 0, -1, effect(0), "RainOwl"},
        {3, 0, -1, [](MagicTest&, RecordingMagicView& v) { return v.blockToggles[0] == 1 && v.blockToggles[6] == 1; }, nullptr},
        {4, 0, -1, [](MagicTest&, RecordingMagicView& v) { return v.cobra; }, "CobraAttackPlate"},
        {5, 0, -1, [](MagicTest&, RecordingMagicView& v) { return v.eclipse; }, nullptr},
        {6, 0, -1, [](MagicTest&, RecordingMagicView& v) { return v.scratch; }, nullptr},
        {7, 0, -1, [](MagicTest&, RecordingMagicView& v) { return v.carrots[0] && v.carrots[3]; }, nullptr},
        {8, 0, -1, effect(1), "Storm"},
        {9, 0, 17, [](MagicTest&, RecordingMagicView& v) { return v.projectiles == 1; }, nullptr},
        {10, 0, -1,
         [](MagicTest& t, RecordingMagicView& v) { return t.model().IsGorillaAttackMagicActivated && v.tenView && v.effects[3]; },
         nullptr},
        {11, 3, -1, none, nullptr},
        {12, 0, -1, [](MagicTest&, RecordingMagicView& v) { return v.sharks; }, nullptr},
        {13, 0, -1,
         [](MagicTest& t, RecordingMagicView& v) {
             for (vq::Hole* h : t.holes)
                 if (h->IsColorActive) return false;
             return v.effects[2];
         },
         nullptr},
    };
    for (const AttackCase& k : cases) {
        SCOPED_TRACE("attack magic " + std::to_string(k.id));
        ArmAndPass(GameType::LocalGame, k.id);
        const int balls = side(1).BallsLeft();
        RunSeconds(MagicRules::AttackLeadIn + 0.05);
        ASSERT_EQ(magicView.played.size(), 1u);
        EXPECT_EQ(magicView.played[0], std::make_pair(k.id, false));
        EXPECT_FALSE(side(0).IsAttackMagicActive) << "fired once";
        EXPECT_EQ(side(0).AttackPoints(), 0);
        EXPECT_TRUE(c->isAttackMagicActive);
        EXPECT_FALSE(magicView.button[1]);
        EXPECT_TRUE(magicView.LaneClear()) << "nothing before the delay";

        RunSeconds(MagicRules::AttackDelays[static_cast<std::size_t>(k.id)] + 2.6);
        EXPECT_FALSE(c->isWaitState) << "the routine has ended";
        EXPECT_TRUE(k.inForce(*this, magicView));
        EXPECT_EQ(side(1).BallsLeft(), balls - k.throwsTaken);
        if (k.timeLeft > 0) {
            // Set 4.5 s into the routine; the clock has run since it ended.
            EXPECT_LE(c->timer, k.timeLeft);
            EXPECT_GE(c->timer, k.timeLeft - 1.3f);
        }
        if (k.keptSound) {
            EXPECT_EQ(services.Count(k.keptSound), 1);
        }

        VictimThrows();
        EXPECT_FALSE(c->isAttackMagicActive);
        EXPECT_TRUE(magicView.LaneClear());
        EXPECT_FALSE(c->isShakeActive);
        EXPECT_FALSE(model().IsGorillaAttackMagicActivated);
        EXPECT_EQ(side(1).BallsLeft(), balls - k.throwsTaken - 1) << "taken throws are not given back";
        if (k.id == 0) {
            EXPECT_EQ(camera->transform()->position(), c->cameraStartPos);
        }
        if (k.id == 13) {
            EXPECT_EQ(magicView.restores, 1);
        }
        eng.LoadSceneNow("Menu");
        magicView = RecordingMagicView{};
    }
}

TEST_F(AttackMagicsTest, TheVictimCanNeitherThrowNorLoseTimeUntilTheRoutineEnds) {
    // Magic 6 ends soonest (2.2 s), magic 13 last (5.5 s).
    for (const auto& [id, held] : {std::pair{6, 2.2}, std::pair{13, 5.5}, std::pair{10, 4.75}}) {
        SCOPED_TRACE(id);
        ArmAndPass(GameType::LocalGame, id);
        const float time = c->timer;
        RunSeconds(held - 0.1);
        EXPECT_TRUE(c->isWaitState);
        EXPECT_FLOAT_EQ(c->timer, time);
        RunSeconds(0.2);
        EXPECT_FALSE(c->isWaitState);
        eng.LoadSceneNow("Menu");
    }
}

TEST_F(AttackMagicsTest, TheEclipseLiftsWhenTheThrowIsMadeTheOthersWhenItsBallHasFinished) {
    ArmAndPass(GameType::LocalGame, 5);
    RunSeconds(3);
    ASSERT_TRUE(magicView.eclipse);
    c->MoveBall({0, 0, 1}, false);
    EXPECT_FALSE(magicView.eclipse) << "lifted by the throw";
    eng.LoadSceneNow("Menu");
    magicView = RecordingMagicView{};

    ArmAndPass(GameType::LocalGame, 4);
    RunSeconds(4);
    ASSERT_TRUE(magicView.cobra);
    c->MoveBall({0, 0, 1}, false);
    EXPECT_TRUE(magicView.cobra) << "in force while the ball runs";
    c->OnMissBall(mainBall());
    RunSeconds(0.1);
    EXPECT_FALSE(magicView.cobra);
}

TEST_F(AttackMagicsTest, SlowAndSteadySetsTheClockByGameType) {
    for (const auto& [type, left] : {std::pair{GameType::OneVsOneCasual, 10.0f}, std::pair{GameType::LocalGame, 17.0f}}) {
        SCOPED_TRACE(static_cast<int>(type));
        ArmAndPass(type, 9);
        RunSeconds(4.55);
        EXPECT_NEAR(c->timer, left, 0.2f);
        eng.LoadSceneNow("Menu");
    }
}

TEST_F(AttackMagicsTest, ATurnThatEndsWhileTheBlocksStandTakesThemAwayOnceAndTheNextAttackStartsClean) {
    ArmAndPass(GameType::LocalGame, 3);
    RunSeconds(4);
    ASSERT_EQ(magicView.blockToggles[0], 1);
    // The victim runs out of time without a throw.
    c->timer = 0.05f;
    for (int i = 0; i < 80 && model().PlayerTurnId() == 1; ++i) RunSeconds(0.1);
    ASSERT_EQ(model().PlayerTurnId(), 0);
    EXPECT_FALSE(c->isAttackMagicActive);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(magicView.blockToggles[i], 2) << i;
    // Another turn change with nothing in force toggles nothing.
    FinishTurn();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(magicView.blockToggles[i], 2) << i;
}

TEST_F(AttackMagicsTest, AnArmedAttackWaitsForTheArmedSideToFinishItsTurn) {
    Start(GameType::LocalGame, 0, 1);
    // Side 1 is armed during side 0's turn: nothing fires when side 0's turn ends, side 1 moves.
    ChargeAttack(1);
    FinishTurn();
    RunSeconds(3.5);
    EXPECT_TRUE(magicView.played.empty());
    EXPECT_TRUE(side(1).IsAttackMagicActive);
    // Side 1's turn ends: its attack fires against side 0.
    FinishTurn();
    RunSeconds(1.6);
    ASSERT_EQ(magicView.played.size(), 1u);
    EXPECT_EQ(model().PlayerTurnId(), 0);
}

TEST_F(AttackMagicsTest, AnAttackIdOutsideTheFourteenFiresNothingAndIsLogged) {
    ArmAndPass(GameType::LocalGame, 20);
    RunSeconds(2);
    EXPECT_TRUE(magicView.played.empty());
    EXPECT_FALSE(c->isAttackMagicActive);
    EXPECT_FALSE(c->isWaitState);
    EXPECT_FALSE(side(0).IsAttackMagicActive) << "not fired again at every turn";
    EXPECT_TRUE(log.Contains("no attack magic 20"));
}

TEST_F(AttackMagicsTest, AnAttackInForceEndsWithTheSceneWhenTheAppPauses) {
    ArmAndPass(GameType::LocalGame, 2);
    RunSeconds(3);
    EXPECT_TRUE(magicView.effects[0]);
    // The app loses the focus: the match is given up and the menu loads; nothing of the attack is left.
    const int stops = services.stopAll;
    hub.focusChanged.Invoke(true);
    hub.focusChanged.Invoke(false);
    RunSeconds(0.2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Menu");
    EXPECT_GT(services.stopAll, stops) << "every sound stops as the scene is left";
    RunSeconds(5);
    EXPECT_FALSE(log.Contains("ERROR")) << "no routine of the match outlives it";
}

}  // namespace
}  // namespace matchtest
