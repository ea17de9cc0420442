/*
 * Checks what a hit or a miss does to the score, the throw history, the charges and the drops.
 * SetUp starts a local match, and tests of another game type start a second one over it. The upper
 * tests mostly call AddScore directly with hand-placed drops, so one factor can be seen at a time.
 * The lower ones send balls through MoveBall, BallCatched, OnMissBall or CleanBall and check how a
 * run ends. The drops are locals of the tests and the lists hold pointers to them, so a drop must
 * outlive the calls that use it.
 */
#include <gtest/gtest.h>

#include "ControllerFixture.h"

namespace {

using matchtest::FakeDrop;
using vq::DropType;
using vq::GameType;

class ScoringTest : public matchtest::ControllerTest {
protected:
    void SetUp() override {
        StartMatch(GameType::LocalGame);
        RunSeconds(1.2);  // past the intro
        drops.keepOnClear = true;
    }
};

// Runs AddScore once per row and compares score, history, flying text and drops. The rows share
// one match, so whatever a hit changes and a later row depends on has to be reset at the top of
// the loop.
TEST_F(ScoringTest, EachFactorInOneTable) {
    struct Case {
        const char* name;
        int hole;
        std::vector<FakeDrop> drops;
        std::vector<FakeDrop> multipliers;
        // The rows fill these five flags by position, so a new flag put in the middle would shift
        // the meaning of the existing rows.
        bool green = false, gorilla = false, viper = false, mirage = false, special = false;
        int scoreBefore = 0;
        int expectedScore;
        // The history keeps the hit's value before drops and multiplier badges are applied, though
        // viper and mirage are already in it. A result that is zero or negative is recorded as -1.
        int expectedHistory;  // last ThrowHistory entry; 99 = none appended
        // False in the rows where a drop lies on the hole that is hit; a multiplier badge alone
        // leaves the flying text in place.
        bool fly = true;
    };
    // Hole 1 is worth 50, hole 3 is worth 40 and hole 4 is worth 30. Viper with PrizeX2 gives 50 *
    // 4 = 200 for the history and 200 * 2 = 400 for the score. The negative x5 badge on hole 3
    // takes 40 * 5 = 200 from 500 and leaves 300. Attack magic replaces the hole's points with 10
    // before mirage multiplies them, hence 10 * 5 = 50.
    const Case cases[] = {
        {"hole points", 1, {}, {}, false, false, false, false, false, 0, 50, 50},
        {"green tube scores 100", 6, {}, {}, true, false, false, false, false, 0, 100, 100},
        {"attack magic 10 fixed base", 0, {}, {}, false, true, false, false, false, 0, 10, 10},
        {"viper x4", 1, {}, {}, false, false, true, false, false, 0, 200, 200},
        {"viper x4 with PrizeX2", 1, {{DropType::PrizeX2, 1}}, {}, false, false, true, false, false, 0, 400, 200, false},
        {"mirage x5", 3, {}, {}, false, false, false, true, false, 0, 200, 200},
        {"attack 10 with mirage", 2, {}, {}, false, true, false, true, false, 0, 50, 50},
        {"red bomb negates", 4, {{DropType::RedBomb, 4}}, {}, false, false, false, false, false, 100, 70, -1, false},
        {"red bomb floors at 0", 1, {{DropType::RedBomb, 1}}, {}, false, false, false, false, false, 20, 0, -1, false},
        {"black bomb zeroes", 1, {{DropType::BlackBomb, 1}}, {}, false, false, false, false, false, 0, 0, -1, false},
        {"drop on another hole", 1, {{DropType::RedBomb, 2}}, {}, false, false, false, false, false, 0, 50, 50},
        {"prize x2 and a tube on one hole", 3, {{DropType::GreenTube, 3}, {DropType::PrizeX2, 3}}, {},
         false, false, false, false, false, 0, 80, 40, false},
        {"positive x3 multiplier", 1, {}, {{DropType::Multiplier, 1, false, 3}}, false, false, false, false, false, 0, 150, 50},
        {"negative x5 multiplier", 3, {}, {{DropType::Multiplier, 3, true, 5}}, false, false, false, false, false, 500, 300, -1},
        {"only the first multiplier of a hole", 1, {},
         {{DropType::Multiplier, 1, false, 3}, {DropType::Multiplier, 1, false, 5}}, false, false, false, false, false, 0, 150, 50},
        {"special hit into a negative multiplier", 3, {}, {{DropType::Multiplier, 3, true, 5}},
         false, false, false, false, true, 500, 300, 99},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        vq::PlayerModel& p = side(0);
        p.SetScore(k.scoreBefore);
        p.ThrowHistory.clear();
        p.ScorePerRound = 0;
        view.flyTexts.clear();
        // The row is const, while a hit writes to the drop, so the row's drops are copied. Both
        // vectors are complete before addresses are taken from them; growing them later would
        // leave the lists with stale pointers.
        std::vector<FakeDrop> items = k.drops, badges = k.multipliers;
        drops.DropItems.clear();
        drops.Multipliers.clear();
        for (auto& d : items) drops.DropItems.push_back(&d);
        for (auto& d : badges) drops.Multipliers.push_back(&d);
        // Both flags are needed for the tube to be in force: the first alone means that it has
        // been caught and waits for the next ball.
        model().IsGreenTubeActive = model().IsGreenTubeEffectActivated = k.green;
        model().IsGorillaAttackMagicActivated = k.gorilla;

        // The argument order differs from the row's: special comes second, and mirage stands
        // before viper.
        c->AddScore(k.hole, k.special, 0, k.mirage, k.viper);

        EXPECT_EQ(p.Score(), k.expectedScore);
        // 99 cannot be confused with a real entry here, as the rows expect only -1 or the points
        // of a hit.
        if (k.expectedHistory == 99)
            EXPECT_TRUE(p.ThrowHistory.empty());
        else
            ASSERT_EQ(p.ThrowHistory, std::vector<int>{k.expectedHistory});
        EXPECT_EQ(view.flyTexts.size(), k.fly ? 1u : 0u);
        // Multiplier badges stay; every other drop on the hole is taken.
        EXPECT_EQ(drops.Multipliers.size(), badges.size());
        // Tested in both directions: a drop on the hole must be taken, and one on another hole
        // must be left alone.
        for (auto& d : items) EXPECT_EQ(d.taken, d.HoleId == k.hole);
    }
}

// A bomb on hole 1 turns +50 into -50. From 20 points that would give -30, so the score stops at
// 0, while the tally and the text still carry the full loss.
TEST_F(ScoringTest, RedBombTurnsAHitIntoLostPointsFlooredAtZero) {
    side(0).SetScore(20);
    FakeDrop bomb(DropType::RedBomb, 1);
    drops.DropItems = {&bomb};
    c->AddScore(1, false, 0, false, false);
    EXPECT_EQ(side(0).Score(), 0);
    EXPECT_EQ(side(0).ScorePerRound, -50);  // the turn's tally is not floored
    EXPECT_EQ(bomb.text, "-50");
    EXPECT_TRUE(drops.DropItems.empty());
    EXPECT_EQ(services.Count("Bomb"), 1);
}

// Places one drop on each of four holes and hits them in turn, so each call must take its own drop
// and leave the rest for the later ones.
TEST_F(ScoringTest, PrizesLightningAndTubes) {
    vq::PlayerModel& p = side(0);
    FakeDrop extra(DropType::PrizeExtraBall, 1), red(DropType::RedLightning, 2), blue(DropType::BlueLightning, 3),
        purple(DropType::PurpleTube, 4);
    // AddScore itself uses up no ball, so the extra ball shows as exactly one more than this
    // count.
    const int balls = p.BallsLeft();
    drops.DropItems = {&extra, &red, &blue, &purple};
    c->AddScore(1, false, 0, false, false);
    EXPECT_EQ(p.BallsLeft(), balls + 1);
    EXPECT_EQ(extra.text, "+1 THROW");
    c->AddScore(2, false, 0, false, false);
    // One red lightning brings the attack points to 200, the same limit that coloured holes charge
    // up to, and arms the attack at once.
    EXPECT_EQ(p.AttackPoints(), 200);
    EXPECT_TRUE(p.IsAttackMagicActive);
    c->AddScore(3, false, 0, false, false);
    EXPECT_EQ(p.SpecialPoints(), 150);
    EXPECT_TRUE(p.IsSpecialMagicActive);
    c->AddScore(4, false, 0, false, false);
    EXPECT_TRUE(model().IsPurpleTubeActive);
    // A caught tube is only marked as active here. Its effect is switched on later, for the next
    // ball of the turn.
    EXPECT_FALSE(model().IsPurpleTubeEffectActivated);
    EXPECT_EQ(p.TestTubesActivatedCount, 1);
    EXPECT_TRUE(drops.DropItems.empty());
    for (const char* s : {"Present", "ExtraBall", "Lightning", "PurpleTube"}) EXPECT_GE(services.Count(s), 1) << s;
}

// A coloured hole charges by its own points: true feeds the attack and false the special. Hole 1
// would take 190 to 240, so the charge is cut to 200.
TEST_F(ScoringTest, ColouredHolesChargeUpToTheLimitAndTurnNeutral) {
    vq::PlayerModel& p = side(0);
    p.SetAttackPoints(190);  // 10 points of room
    holes[1]->SetHoleColor(true);
    c->AddScore(1, false, 0, false, false);
    EXPECT_EQ(p.AttackPoints(), 200);
    EXPECT_TRUE(p.IsAttackMagicActive);
    EXPECT_FALSE(holes[1]->IsColorActive);

    // Hole 3 is worth 40, and the special points start from nothing, so the charge equals the
    // hole's points.
    holes[3]->SetHoleColor(false);
    c->AddScore(3, false, 0, false, false);
    EXPECT_EQ(p.SpecialPoints(), 40);

    // A negative score never charges.
    FakeDrop bomb(DropType::RedBomb, 4);
    drops.DropItems = {&bomb};
    // The hole is coloured on purpose: without a colour the special points would stay at 40 even
    // if negative scores did charge.
    holes[4]->SetHoleColor(false);
    c->AddScore(4, false, 0, false, false);
    EXPECT_EQ(p.SpecialPoints(), 40);
    // A neutral hole charges nothing.
    c->AddScore(6, false, 0, false, false);
    EXPECT_EQ(p.SpecialPoints(), 40);
    EXPECT_EQ(p.AttackPoints(), 200);
}

// In Blitz a drop or badge that has been used is dealt again, and a coloured hole keeps its colour
// after the hit, unlike in the local match above.
TEST_F(ScoringTest, BlitzKeepsColoursAndRedealsDrops) {
    // Fresh match of its own.
    StartMatch(GameType::Blitz);
    RunSeconds(1.2);
    holes[3]->SetHoleColor(false);
    FakeDrop prize(DropType::PrizeX2, 0), badge(DropType::Multiplier, 3, false, 4);
    drops.DropItems = {&prize};
    drops.Multipliers = {&badge};
    // Forgets what the start of the match has dealt, so the counts below cover the two hits alone.
    drops.spawns.clear();
    // Asks the model who moves instead of assuming side 0, since the score has to go to the side
    // whose turn it is.
    const int mover = model().PlayerTurnId();
    c->AddScore(0, false, mover, false, false);
    ASSERT_EQ(drops.spawns.size(), 1u);
    EXPECT_EQ(drops.spawns[0].id, 2);  // a prize taken over hole 0 comes back over hole 2
    EXPECT_TRUE(drops.spawns[0].isPresent);
    // The badge stays on its hole, unlike the prize, so the new one is asked for over hole 3
    // again.
    c->AddScore(3, false, mover, false, false);
    ASSERT_EQ(drops.spawns.size(), 2u);
    EXPECT_EQ(drops.spawns[1].id, 3);
    EXPECT_TRUE(drops.spawns[1].isMultiplier);
    EXPECT_TRUE(holes[3]->IsColorActive);
}

// A special hit still scores: 50 + 10 + 100 = 160, with the last 100 from hole 0. It adds neither
// a history entry nor a sticker, so both lists end with two entries.
TEST_F(ScoringTest, RegularHitsFeedHistoryTrailAndStickersSpecialOnesDoNot) {
    vq::PlayerModel& p = side(0);
    p.isBallTrailActive = true;
    c->AddScore(1, false, 0, false, false);
    EXPECT_TRUE(p.isBallTrailActive);
    c->AddScore(6, false, 0, false, false);  // 10 points end the trail
    EXPECT_FALSE(p.isBallTrailActive);
    c->AddScore(0, true, 0, false, false);
    EXPECT_EQ(p.ThrowHistory, (std::vector<int>{50, 10}));
    EXPECT_EQ(view.stickers, (std::vector<int>{0, 0}));
    EXPECT_EQ(p.Score(), 160);
}

// Goes through a whole throw instead of calling AddScore. Afterwards the main ball must be at
// rest, kinematic and back at z 0, ready to be thrown again.
TEST_F(ScoringTest, BallInAHoleScoresForItsThrowerAndResetsTheMainBall) {
    PlayBall(2);
    EXPECT_EQ(side(0).Score(), 100);
    EXPECT_EQ(services.Count("Hole2"), 1);
    EXPECT_FALSE(mainBall()->IsMoving);
    EXPECT_TRUE(mainBall()->BallRigBod->isKinematic());
    EXPECT_NEAR(mainBall()->transform()->position().z, 0.0f, 1e-4f);
}

TEST_F(ScoringTest, MissesAndTheCleanersSecondPass) {
    vq::PlayerModel& p = side(0);
    PlayBall(-1);
    EXPECT_EQ(p.ThrowHistory, std::vector<int>{-1});
    EXPECT_FALSE(mainBall()->IsMoving);

    // Starts a new run, as the miss above has already ended the previous one and the cleaner has
    // to meet a ball that is moving.
    c->MoveBall({0, 0, 1}, false);
    vq::Ball* b = mainBall();
    c->CleanBall(b);  // on the way up: free
    EXPECT_TRUE(b->IsMoving);
    EXPECT_EQ(b->Counter, 1);
    EXPECT_EQ(p.ThrowHistory.size(), 1u);
    c->CleanBall(b);  // rolling back: a miss
    EXPECT_FALSE(b->IsMoving);
    EXPECT_EQ(p.ThrowHistory, (std::vector<int>{-1, -1}));
    EXPECT_EQ(p.Score(), 0);
}

// The first report wins. Hole 1 gives 50; if hole 3 counted as well the score would be 90, and a
// counted miss would add -1 to the history.
TEST_F(ScoringTest, ABallEndsItsRunOnceEvenWhenTwoZonesReportIt) {
    c->MoveBall({0, 0, 1}, false);
    vq::Ball* b = mainBall();
    c->BallCatched(1, b);
    c->BallCatched(3, b);  // a second hole in the same step
    c->OnMissBall(b);      // and the miss zone
    EXPECT_EQ(side(0).Score(), 50);
    EXPECT_EQ(side(0).ThrowHistory, std::vector<int>{50});
    // The throw takes the ball from the count, 7 to 6, and the three reports must not take
    // another.
    EXPECT_EQ(side(0).BallsLeft(), 6);
}

TEST_F(ScoringTest, AStrandedBallEndsAsAMiss) {
    c->MoveBall({0, 0, 1}, false);
    vq::Ball* b = mainBall();
    b->BallRigBod->SetVelocity({0, 0, 0});  // wedged: at rest outside every zone
    // Built from the ball's own constant so that the wait follows a change to it; the extra 0.2 s
    // carries the run past the limit.
    RunSeconds(vq::Ball::StillSeconds + 0.2);
    EXPECT_FALSE(b->IsMoving);
    EXPECT_EQ(side(0).ThrowHistory, std::vector<int>{-1});
    EXPECT_TRUE(log.Contains("ends as a miss"));
}

// The round is set by hand to reach the rules of rounds 3 and 4 without playing up to them. The
// twoBlue count rises with the hit in round 3 and must stay at 1 through round 4.
TEST_F(ScoringTest, BattleRoyaleBallsFeedTheTableAndRoundEffects) {
    StartMatch(GameType::BattleRoyale);
    RunSeconds(4.5);
    model().SetRound(3);
    PlayBall(1);
    // The player's row in the table has to show the 50 points of hole 1 as soon as the ball is in.
    EXPECT_EQ(view.battleRoyaleTable->PlayerRow()->Score, 50);
    EXPECT_EQ(view.twoBlue, 1);
    model().SetRound(4);
    drops.spawns.clear();
    c->MoveBall({0, 0, 1}, false);
    c->OnMissBall(mainBall());
    // Round 4: the miss re-deals the drops, and so does the next throw's set-up.
    EXPECT_EQ(drops.spawns.size(), 2u);
    EXPECT_EQ(view.twoBlue, 1);
}

}  // namespace
