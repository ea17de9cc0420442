/*
 * Checks the special magics from the click that fires one to the undo that ends it, against a real
 * match built by the fixture for each table row. A test picks the magic ids in Start(), fills a
 * side's charge, calls the click handler and lets simulated time run past the magic's delay before
 * it reads the match, the clock and the recording view. Throws, catches and misses are fed to the
 * controller by hand, as the lane does not produce them. The fixture object outlives the matches
 * inside one test, so its counters and records carry over from row to row unless a test resets
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "match/magic/MagicFixture.h"
#include "services/realtime/MagicMessage.h"

namespace matchtest {
namespace {

using vq::GameType;
using vq::MagicRules;

/// What one special magic leaves once its effect is applied, on a fresh turn of side 0.
struct SpecialCase {
    // Also the index into MagicRules::SpecialDelays, so it has to stay within 0 to 13.
    int id;
    /// Extra balls in play right after the effect (a range for the falling balls), -1: checked by the case.
    int minBalls, maxBalls;
    // Throws added to the caster's BallsLeft by the effect; magic 9, for example, turns n into n +
    // 4.
    int extraThrows;
    // Seconds added to the clock in a local game; other game types add other amounts and have
    // their own test.
    float extraTime;
    /// The magic is still in force after its effect (it ends with the throw's undo).
    bool stillInForce;
    /// The next throw splits or trails.
    bool splitArmed;
};

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class SpecialMagicsTest : public MagicTest {};

// Every row runs the same script in a new match: click, look at what changes at once, stop just
// short of the delay, step over it, then compare with the row. The throws and the time are read
// before the click, so the expected values are differences and do not depend on how a match
// starts.
TEST_F(SpecialMagicsTest, EachSpecialMagicEmptiesTheChargeAtOnceAndAppliesItsEffectAfterItsDelay) {
    const SpecialCase cases[] = {
        {0, 5, 10, 0, 0, false, false},  {1, 0, 0, 2, 3, true, false},  {2, 0, 0, 0, 0, true, true},
        {3, 0, 0, 0, 0, true, false},    {4, 0, 0, 0, 0, true, false},  {5, 0, 0, 0, 0, true, true},
        {6, 5, 5, 0, 0, false, false},   {7, 6, 6, 0, 0, false, false}, {8, 2, 2, 0, 0, true, false},
        {9, 0, 0, 4, 10, true, false},   {10, 3, 3, 0, 0, false, false}, {11, 0, 0, 0, 0, true, true},
        {12, 6, 6, 0, 0, false, false},  {13, 0, 0, 3, 10, true, false},
    };
    for (const SpecialCase& k : cases) {
        SCOPED_TRACE("special magic " + std::to_string(k.id));
        Start(GameType::LocalGame, k.id, 0);
        ChargeSpecial(0);
        ASSERT_TRUE(side(0).IsSpecialMagicActive);
        const int balls = side(0).BallsLeft();
        const float time = c->timer;
        rules->OnActivateSpecialMagicClick(0);

        // At once: the visual, the emptied charge, the wait.
        ASSERT_EQ(magicView.played.size(), 1u);
        EXPECT_EQ(magicView.played[0], std::make_pair(k.id, true));
        EXPECT_EQ(side(0).SpecialPoints(), 0);
        EXPECT_FALSE(side(0).IsSpecialMagicActive);
        EXPECT_TRUE(c->isSpecialMagicActive);
        EXPECT_TRUE(c->isWaitState);

        const float delay = MagicRules::SpecialDelays[static_cast<std::size_t>(k.id)];
        // Stops 0.1 s before the effect is due, where throws and balls must still be unchanged;
        // the next step of 0.15 s ends 0.05 s after it. Magic 12 gets 0.45 s, so its six balls are
        // counted 0.35 s after the delay. A changed delay needs no change here, as the steps are
        // derived from the table.
        RunSeconds(delay - 0.1);
        EXPECT_TRUE(c->isWaitState) << "held for the whole delay";
        EXPECT_EQ(side(0).BallsLeft(), balls);
        EXPECT_TRUE(c->balls.empty());
        RunSeconds(k.id == 12 ? 0.45 : 0.15);

        EXPECT_FALSE(c->isWaitState);
        const int made = static_cast<int>(Extras().size());
        EXPECT_GE(made, k.minBalls);
        EXPECT_LE(made, k.maxBalls);
        for (vq::Ball* b : Extras()) {
            EXPECT_TRUE(b->IsSpecialBall);
            EXPECT_TRUE(b->IsMoving) << "every ball made is in play";
        }
        // Both ends of the comparison are taken without a throw in between, so the difference is
        // the magic's alone.
        EXPECT_EQ(side(0).BallsLeft(), balls + k.extraThrows);
        // The clock stood still during the delay and runs again for the frames after it.
        EXPECT_NEAR(c->timer, time + k.extraTime, 0.5f);
        EXPECT_EQ(c->isSpecialMagicActive, k.stillInForce);
        EXPECT_EQ(model().IsBallSplitMagicActive, k.splitArmed);
        // Ends the extra balls as misses while the match is still loaded, since the controller
        // that handles them belongs to that scene.
        EndAllBalls();
        RunSeconds(0.1);
        eng.LoadSceneNow("Menu");
        // The view is a member of the fixture and is not rebuilt with the scene. Without the
        // reset, the next row would find two entries in `played` and fail its size check.
        magicView = RecordingMagicView{};
    }
}

// The rows other than the first and last charge side 0 and then spoil exactly one condition, so a
// refusal can be traced to that condition. The first row leaves both sides without a charge, and
// the last charges only the side that is not to move.
TEST_F(SpecialMagicsTest, AClickIsRefusedWithoutTheSoundUnlessTheMoverMayFire) {
    struct Case {
        const char* name;
        std::function<void(MagicTest&)> set;
    };
    const Case cases[] = {
        {"empty charge", [](MagicTest&) {}},
        {"attack in force", [](MagicTest& t) { t.ChargeSpecial(0), t.c->isAttackMagicActive = true; }},
        {"wait state", [](MagicTest& t) { t.ChargeSpecial(0), t.c->isWaitState = true; }},
        {"ball moving", [](MagicTest& t) { t.ChargeSpecial(0), t.c->ball->IsMoving = true; }},
        {"match finished", [](MagicTest& t) { t.ChargeSpecial(0), t.model().IsGameFinished = true; }},
        {"the waiting side", [](MagicTest& t) { t.ChargeSpecial(1); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Start(GameType::LocalGame, 1, 0, 1, 0);
        k.set(*this);
        // Sounds add up over the rows, so the count before the clicks is the baseline rather than
        // zero.
        const int clicks = services.Count("Click");
        rules->OnActivateSpecialMagicClick(0);
        // Side 1 is clicked in every row, but it matters most in the last one, where it is the
        // only side with a full charge and must be refused because side 0 has the turn.
        rules->OnActivateSpecialMagicClick(1);
        EXPECT_EQ(services.Count("Click"), clicks);
        EXPECT_TRUE(magicView.played.empty());
        EXPECT_FALSE(c->isSpecialMagicActive);
        // Puts back the flags a row may have forced while `c` still refers to this row's match,
        // before the scene is left.
        c->isAttackMagicActive = false;
        c->isWaitState = false;
        c->ball->IsMoving = false;
        model().IsGameFinished = false;
        eng.LoadSceneNow("Menu");
    }
}

// 14 is the first id past the valid range of 0 to 13. Unlike a valid click, which empties the
// charge at once, this one must leave charge, wait state and view untouched.
TEST_F(SpecialMagicsTest, AMagicIdOutsideTheFourteenFiresNothingAndIsLogged) {
    Start(GameType::LocalGame, 14, 0);
    ChargeSpecial(0);
    rules->OnActivateSpecialMagicClick(0);
    RunSeconds(2);
    EXPECT_TRUE(magicView.played.empty());
    EXPECT_TRUE(side(0).IsSpecialMagicActive) << "the charge is kept";
    EXPECT_FALSE(c->isWaitState);
    EXPECT_TRUE(log.Contains("no special magic 14"));
}

TEST_F(SpecialMagicsTest, TheFallingBallsStartFromDifferentPointsOfTheScene) {
    std::set<int> counts;
    // A single run cannot show that the number of balls varies, so eight runs collect their counts
    // in a set, which must end up with at least two different values.
    for (int run = 0; run < 8; ++run) {
        Start(GameType::LocalGame, 0, 0);
        ChargeSpecial(0);
        rules->OnActivateSpecialMagicClick(0);
        RunSeconds(1.8);
        std::set<std::pair<int, int>> at;
        // Two balls from the same point would share a key and make the set smaller than the list.
        // Keys are x and z in thousandths: the fixture's first two points, x = -0.6 and x =
        // -0.467, become -600 and -467. Height is left out because the balls fall.
        for (vq::Ball* b : Extras()) at.insert({static_cast<int>(std::lround(b->transform()->position().x * 1000)),
                                                 static_cast<int>(std::lround(b->transform()->position().z * 1000))});
        EXPECT_EQ(at.size(), Extras().size()) << "one ball per start point";
        counts.insert(static_cast<int>(Extras().size()));
        // Run 0 expects 1, run 1 expects 2 and so on: one sound for each magic, however many balls
        // it drops.
        EXPECT_EQ(services.Count("TruckHipo"), run + 1);
        EndAllBalls();
        eng.LoadSceneNow("Menu");
    }
    for (int n : counts) EXPECT_TRUE(n >= 5 && n <= 10) << n;
    EXPECT_GT(counts.size(), 1u) << "the count is drawn";
}

TEST_F(SpecialMagicsTest, TheSplitFansOutFromTheBallAtTheTriggerIntoFiveOrTenBalls) {
    // `made` counts only the extra balls. With the thrown ball itself, magic 2 gives 4 + 1 = 5 and
    // magic 5 gives 9 + 1 = 10.
    for (const auto& [magic, made] : {std::pair{2, 4}, std::pair{5, 9}}) {
        SCOPED_TRACE(magic);
        Start(GameType::LocalGame, magic, 0);
        ChargeSpecial(0);
        rules->OnActivateSpecialMagicClick(0);
        RunSeconds(1.1);
        // A wide throw: the split must not make a ball the lane refuses.
        c->MoveBall({0.4f, 0, 0.5f}, false);
        ASSERT_TRUE(mainBall()->IsMoving);
        // Places the ball at a known spot and then raises the detector's event by hand, so that
        // the positions of the split balls can be checked against exact numbers.
        mainBall()->BallRigBod->Teleport({0.1f, 0.3f, 1.0f}, engine::Quaternion::identity());
        c->FiveWayDetector->FiveWay.Invoke(mainBall());
        ASSERT_EQ(static_cast<int>(Extras().size()), made);
        int behind = 0;
        for (vq::Ball* b : Extras()) {
            EXPECT_TRUE(b->IsMoving) << "every split ball is thrown";
            // The sideways force may not exceed the forward force. The throw already has 0.4
            // against 0.5, so a fan that simply added more sideways force could break this limit.
            EXPECT_LE(std::fabs(b->force.x), b->force.z);
            const engine::Vector3 p = b->BallRigBod->position();
            EXPECT_NEAR(p.y, 0.3f, 1e-4);
            // The split rows are told apart by depth: the ball was put at z = 1.0, and the back
            // row lies 0.28 behind it, at 0.72. Magic 2 places all four extras there, magic 5 only
            // five of its nine.
            if (std::fabs(p.z - 0.72f) < 1e-3) ++behind;
        }
        EXPECT_EQ(behind, magic == 2 ? 4 : 5);
        // The trigger itself disarms the split and ends the magic, while the balls are still
        // running. That is why the second event below must leave the number of balls as it was.
        EXPECT_FALSE(model().IsBallSplitMagicActive);
        EXPECT_FALSE(c->isSpecialMagicActive);
        // A second pass splits nothing more.
        c->FiveWayDetector->FiveWay.Invoke(mainBall());
        EXPECT_EQ(static_cast<int>(Extras().size()), made);
        EndAllBalls();
        eng.LoadSceneNow("Menu");
    }
}

// The detector's event is never raised here, so the thrown ball counts as one that missed the
// trigger. The end of a throw must not disarm the split; only after the turn has passed to side 1
// may the flag be down.
TEST_F(SpecialMagicsTest, ASplitThatMissesTheTriggerStaysArmedForTheTurnAndEndsWithIt) {
    Start(GameType::LocalGame, 2, 0);
    ChargeSpecial(0);
    rules->OnActivateSpecialMagicClick(0);
    RunSeconds(1.1);
    c->MoveBall({0, 0, 1}, false);
    c->OnMissBall(mainBall());
    RunSeconds(0.1);
    EXPECT_TRUE(model().IsBallSplitMagicActive);
    EXPECT_TRUE(c->balls.empty());
    FinishTurn();
    EXPECT_EQ(model().PlayerTurnId(), 1);
    EXPECT_FALSE(model().IsBallSplitMagicActive);
}

TEST_F(SpecialMagicsTest, TheTrailFollowsTheThrowWithFiveBallsATenthOfASecondApart) {
    Start(GameType::LocalGame, 11, 0);
    ChargeSpecial(0);
    rules->OnActivateSpecialMagicClick(0);
    RunSeconds(1.1);
    c->MoveBall({0.1f, 0, 0.9f}, false);
    EXPECT_TRUE(Extras().empty());
    std::vector<std::size_t> seen;
    // Samples the number of balls every 0.1 s. Six samples leave room for five balls a tenth
    // apart, and at most one in the first sample rules out a trail that appears all at once.
    for (int i = 0; i < 6; ++i) {
        RunSeconds(0.1);
        seen.push_back(Extras().size());
    }
    EXPECT_EQ(seen.back(), 5u);
    EXPECT_LE(seen[0], 1u);
    for (vq::Ball* b : Extras()) {
        EXPECT_EQ(b->gameObject()->tag, "Trail");
        EXPECT_EQ(b->gameObject()->layer, 11);
        // Trail balls carry the force of the throw they follow, here 0.1 sideways and 0.9 forward,
        // without any spread.
        EXPECT_NEAR(b->force.x, 0.1f, 1e-5);
        EXPECT_NEAR(b->force.z, 0.9f, 1e-5);
    }
    EXPECT_FALSE(model().IsBallSplitMagicActive);
}

TEST_F(SpecialMagicsTest, ViperAndMirageBallsMultiplyTheirHoleAndTheNormalBallReturns) {
    struct Case {
        int magic;
        int points;
        int color;
    };
    // The expected points are those of hole 1, 50, times the ball's factor: 50 * 4 = 200 for magic
    // 4 and 50 * 5 = 250 for magic 13. The last number is the colour the view must be given.
    for (const Case& k : {Case{4, 50 * 4, 1}, Case{13, 50 * 5, 2}}) {
        SCOPED_TRACE(k.magic);
        Start(GameType::LocalGame, k.magic, 0);
        ChargeSpecial(0);
        rules->OnActivateSpecialMagicClick(0);
        RunSeconds(2);
        ASSERT_FALSE(magicView.ballMarks.empty());
        EXPECT_EQ(magicView.ballMarks.back().first, k.color);
        const int before = side(0).Score();
        c->MoveBall({0, 0, 1}, false);
        c->BallCatched(1, mainBall());
        RunSeconds(0.1);
        EXPECT_EQ(side(0).Score() - before, k.points);
        // The two magics end differently. Magic 4 is over after one throw, whereas magic 13 still
        // has two mirage balls left after the first and is down to none once the turn has passed.
        if (k.magic == 4) {
            EXPECT_FALSE(mainBall()->IsViperBall) << "the undo puts the normal ball back";
            EXPECT_EQ(magicView.ballMarks.back(), std::make_pair(0, 0));
        } else {
            EXPECT_EQ(model().MirageBallsCount, 2);
            FinishTurn();
            EXPECT_EQ(model().MirageBallsCount, 0);
            EXPECT_FALSE(mainBall()->IsMirageBall);
        }
        eng.LoadSceneNow("Menu");
    }
}

TEST_F(SpecialMagicsTest, ExtraHolesShowForTheThrowAndHideWithItsUndo) {
    Start(GameType::LocalGame, 3, 0);
    ChargeSpecial(0);
    rules->OnActivateSpecialMagicClick(0);
    RunSeconds(0.6);
    EXPECT_TRUE(c->is1Plus1MagicActive);
    EXPECT_EQ(services.Count("MagicWand"), 1);
    // The view call is a toggle without an on or off argument, so the test counts calls: 1 means
    // shown, 2 hidden again. Only indexes 7 and 8 may be touched; one call too many would leave an
    // extra hole in the wrong state.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(magicView.rendererToggles[i], i > 6 ? 1 : 0) << i;
    c->MoveBall({0, 0, 1}, false);
    c->BallCatched(7, mainBall());
    RunSeconds(0.1);
    EXPECT_FALSE(c->is1Plus1MagicActive);
    EXPECT_EQ(magicView.rendererToggles[7], 2);
    EXPECT_EQ(magicView.rendererToggles[8], 2);
    FinishTurn();
    EXPECT_EQ(magicView.rendererToggles[7], 2) << "the turn change toggles nothing more";
}

// Both sides start with magic 4, so the test works whichever side moves first. Afterwards the
// waiting side is switched to magic 3, whose undo toggles holes 7 and 8. If the undo looked up the
// new mover's magic, those counters would leave zero.
TEST_F(SpecialMagicsTest, ABlitzViperLeftAtTheTurnEndIsUndoneByItsCasterNotTheNextMover) {
    // Side 1 owns the extra holes: an undo keyed on the new mover would show them for the rest of the match.
    Start(GameType::Blitz, 4, 0, 4, 0);
    const int caster = model().PlayerTurnId();
    side(1 - caster).Player->SpecialMagicId = 3;
    ChargeSpecial(caster);
    // Leaves the caster a single throw, so the turn ends right after it with the magic still to be
    // undone.
    side(caster).SetBallsLeft(1);
    rules->OnActivateSpecialMagicClick(caster);
    RunSeconds(1.4);
    ASSERT_TRUE(mainBall()->IsViperBall);
    c->MoveBall({0, 0, 1}, false);
    // The throw may have gone out as an extra ball instead of the main one; the miss has to be
    // reported for the ball that was really thrown.
    vq::Ball* thrown = Extras().empty() ? mainBall() : Extras().back();
    c->OnMissBall(thrown);
    // Waits for the turn change in steps, for 10 s at most, so a turn that never passes fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 100 && model().PlayerTurnId() == caster; ++i) RunSeconds(0.1);
    ASSERT_EQ(model().PlayerTurnId(), 1 - caster);
    EXPECT_FALSE(c->is1Plus1MagicActive);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(magicView.rendererToggles[i], 0) << i;
    EXPECT_FALSE(mainBall()->IsViperBall);
}

TEST_F(SpecialMagicsTest, TimeAndThrowsAddedDependOnTheGameType) {
    struct Case {
        GameType type;
        int magic;
        int throws;
        float time;
    };
    // Throws depend on the magic alone, time also on the game type: magic 9 gives four throws
    // everywhere here, but 10 s in a local game, 2 s in Blitz and none in a battle royale.
    const Case cases[] = {{GameType::LocalGame, 1, 2, 3},   {GameType::BattleRoyale, 1, 2, 0}, {GameType::Blitz, 9, 4, 2},
                          {GameType::LocalGame, 9, 4, 10},  {GameType::BattleRoyale, 9, 4, 0}, {GameType::Blitz, 13, 3, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.type)) + " magic " + std::to_string(k.magic));
        Start(k.type, k.magic, 0, k.magic, 0);
        const int mover = model().PlayerTurnId();
        ChargeSpecial(mover);
        const int balls = side(mover).BallsLeft();
        rules->OnActivateSpecialMagicClick(mover);
        ASSERT_TRUE(c->isWaitState);
        // Read after the click, while the wait state holds the clock. The tolerance below is only
        // 0.05 s and the clock runs again after the effect, so a change to these delays may call
        // for a new waiting time.
        const float time = c->timer;
        RunSeconds(1.7);
        EXPECT_EQ(side(mover).BallsLeft(), balls + k.throws);
        EXPECT_NEAR(c->timer - time, k.time, 0.05f);
        eng.LoadSceneNow("Menu");
    }
}

TEST_F(SpecialMagicsTest, TheFriendHearsOfMagicsZeroToThreeOnly) {
    for (int magic = 0; magic < 14; ++magic) {
        SCOPED_TRACE(magic);
        hub.friendOpponentId = 1;
        services.opponentReady = true;
        Start(GameType::FriendGame, magic, 0);
        // Drops whatever the start of the match sent, so that only messages caused by the click
        // are counted.
        services.messages.clear();
        ChargeSpecial(0);
        rules->OnActivateSpecialMagicClick(0);
        int sent = 0;
        for (auto& m : services.messages)
            if (m.value("name", "") == "magic") {
                ++sent;
                // Magic 0 also has to tell the friend where its balls start, one x value for each
                // ball to be dropped.
                if (magic == 0) {
                    EXPECT_EQ(m["x"].size(), static_cast<std::size_t>(c->magicBallsLeft));
                }
            }
        // No time has run since the click, so the message must be sent at once and not after the
        // magic's delay.
        EXPECT_EQ(sent, magic <= 3 ? 1 : 0);
        RunSeconds(2.1);
        EndAllBalls();
        eng.LoadSceneNow("Menu");
    }
}

// Hands messages straight to the receiving handler. Each refused row differs from the accepted one
// in one respect: array lengths, too few points (2, when five is the least), too many (11, when
// ten is the most), a bad coordinate, or the turn.
TEST_F(SpecialMagicsTest, AReceivedMagicPlaysTheFriendsMagicWithItsPointsOrIsRefused) {
    auto message = [](std::vector<engine::Vector3> points) { return vq::MagicMessage(points); };
    std::vector<engine::Vector3> seven;
    // Seven points from x = -0.6 to 0.6 in steps of 0.2, a number within the five to ten balls
    // that magic 0 may drop.
    for (int i = 0; i < 7; ++i) seven.push_back({-0.6f + 0.2f * static_cast<float>(i), 1.2f, 1.2f});
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        vq::MagicMessage message;
        bool friendMoves;
        bool plays;
    };
    vq::MagicMessage ragged = message(seven);
    // Leaves y one entry shorter than the other arrays; reading all three by the length of x would
    // run past its end.
    ragged.y.pop_back();
    const Case cases[] = {
        {"seven points", message(seven), true, true},
        {"ragged arrays", ragged, true, false},
        {"too few points for the falling balls", message({seven[0], seven[1]}), true, false},
        {"too many points", message(std::vector<engine::Vector3>(11, seven[0])), true, false},
        {"a point far off the lane", message({seven[0], seven[1], seven[2], seven[3], {0, 1.2f, 900}}), true, false},
        {"a point not a number", message({seven[0], seven[1], seven[2], seven[3], {nan, 1.2f, 1}}), true, false},
        {"on this side's turn", message(seven), false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        hub.friendOpponentId = 1;
        services.opponentReady = true;
        // The host has magic 1 and the friend magic 0, so the pair (0, true) expected below proves
        // that the friend's magic was played and not the host's own.
        Start(GameType::FriendGame, 1, 0, 0, 0);
        // The friend's turn comes as after the host's turn change.
        if (k.friendMoves) model().ChangeTurnById(1);
        RunSeconds(0.1);
        ASSERT_EQ(model().PlayerTurnId(), k.friendMoves ? 1 : 0);
        rules->OnMagicActivate(k.message);
        RunSeconds(1.75);
        if (k.plays) {
            ASSERT_EQ(magicView.played.size(), 1u);
            EXPECT_EQ(magicView.played[0], std::make_pair(0, true));
            ASSERT_EQ(Extras().size(), seven.size());
            // Ball i must stand at point i, so the order of the received points matters as well as
            // their number.
            for (std::size_t i = 0; i < seven.size(); ++i)
                EXPECT_NEAR(Extras()[i]->transform()->position().x, seven[i].x, 1e-3);
        } else {
            EXPECT_TRUE(magicView.played.empty());
            EXPECT_TRUE(Extras().empty());
            EXPECT_TRUE(log.Contains("The friend's magic was refused"));
        }
        EndAllBalls();
        eng.LoadSceneNow("Menu");
        magicView = RecordingMagicView{};
    }
}

}  // namespace
}  // namespace matchtest

namespace matchtest {
namespace {

// Adds nothing to the fixture; it groups the ways a magic can be cut short.
class MagicEndsTest : public MagicTest {};

TEST_F(MagicEndsTest, AMagicInForceEndsCleanlyWithTheTurnTheMatchOrTheScene) {
    struct Case {
        const char* name;
        int magic;
        std::function<void(MagicTest&)> end;
        /// The scene is left: nothing of the match is looked at afterwards.
        bool leaves;
    };
    const Case cases[] = {
        {"the clock runs out with more throws in force", 9,
         [](MagicTest& t) {
             t.c->timer = 0.05f;
             t.RunFor(1.5);
         },
         false},
        {"the turn passes with the split still armed", 5, [](MagicTest& t) { t.FinishTurn(); }, false},
        {"the match is given up during the magic's delay", 0, [](MagicTest& t) { t.c->OnSurrenderBtnClick(); }, true},
        {"the app pauses during the magic's delay", 12,
         [](MagicTest& t) {
             t.hub.focusChanged.Invoke(true);
             t.hub.focusChanged.Invoke(false);
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Start(GameType::LocalGame, k.magic, 0);
        const int caster = model().PlayerTurnId();
        ChargeSpecial(caster);
        rules->OnActivateSpecialMagicClick(caster);
        // Rows that leave the scene stop after 0.3 s, with the effect still pending; the others
        // run 2 s, so the magic is in force when the turn ends.
        RunSeconds(k.leaves ? 0.3 : 2.0);
        k.end(*this);
        // Lets time run on after the end, so that a routine left behind by the match would get its
        // chance to act and show up in the log or the flags.
        RunSeconds(3);
        if (k.leaves) {
            EXPECT_EQ(engine::SceneManager::activeSceneName(), "Menu");
            EXPECT_FALSE(log.Contains("ERROR"));
        } else {
            EXPECT_NE(model().PlayerTurnId(), caster);
            EXPECT_FALSE(c->isSpecialMagicActive);
            EXPECT_FALSE(model().IsBallSplitMagicActive);
            EXPECT_FALSE(c->isWaitState);
            // -1 stands for no caster: the undo has to clear the owner of the magic along with the
            // flags.
            EXPECT_EQ(rules->specialCaster, -1);
        }
        eng.LoadSceneNow("Menu");
    }
}

}  // namespace
}  // namespace matchtest
