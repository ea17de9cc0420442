/*
 * Checks how a swipe becomes a throw, and which throws are refused. Swipe feeds scripted touches
 * through the engine's input, while other tests call SwipeDirection or MoveBall directly to get at
 * one step. A throw shows in the number of balls left, in the main ball's state and, for modes
 * with several balls at once, in the balls list. Begin can be called repeatedly in a test, each
 * call starting another match, so settings in hub or services that a match depends on are made
 * before it.
 */
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

using vq::GameType;

class ThrowTest : public matchtest::ControllerTest {
protected:
    void Begin(GameType type) {
        StartMatch(type);
        RunSeconds(1.2);  // past the intro
    }
    /// A swipe on the screen from `from` to `to` (pixels), then a few frames.
    void Swipe(engine::Vector2 from, engine::Vector2 to) {
        // The touches are scheduled slightly ahead of the unscaled clock, so nothing happens until
        // the frames at the end have run.
        const double now = engine::Time::unscaledTime();
        engine::Input::script().Press(now + 0.01, from);
        engine::Input::script().Release(now + 0.1, to);
        Frames(6);
    }
};

// Forward strength is dy / 600, cut at 1, so 900 pixels give no more than 600. In the sideways
// rows x is dx / 600 * 0.5: 200 pixels give 0.1667. To the right it is cut at 0.5, so 700 pixels
// give 0.5, but to the left the same swipe keeps its full -0.5833.
TEST_F(ThrowTest, SwipeToDirection) {
    Begin(GameType::LocalGame);
    struct Case {
        float dx, dy;
        float x, z;
    };
    const Case cases[] = {
        {0, 250, 0, 250.0f / 600}, {0, 600, 0, 1},      {0, 900, 0, 1},           {700, 300, 0.5f, 0.5f},
        {-700, 300, -0.5833f, 0.5f}, {200, 300, 0.1667f, 0.5f}, {-200, 300, -0.1667f, 0.5f},
    };
    for (const Case& k : cases) {
        const engine::Vector3 d = c->SwipeDirection({k.dx, k.dy, 0});
        EXPECT_NEAR(d.x, k.x, 1e-3f) << k.dx << "," << k.dy;
        EXPECT_EQ(d.y, 0.0f);
        EXPECT_NEAR(d.z, k.z, 1e-3f) << k.dx << "," << k.dy;
    }
}

TEST_F(ThrowTest, ASwipeThrowsTheMainBall) {
    Begin(GameType::LocalGame);
    Swipe({500, 300}, {700, 600});
    ASSERT_TRUE(mainBall()->IsMoving);
    // The swipe moves 200 pixels sideways and 300 up, so x is 200 / 600 * 0.5 = 0.1667 and z is
    // 300 / 600 = 0.5.
    EXPECT_NEAR(c->direction.x, 200.0f / 600 * 0.5f, 1e-4f);
    EXPECT_NEAR(c->direction.z, 0.5f, 1e-4f);
    EXPECT_EQ(side(0).BallsLeft(), 6);
    EXPECT_EQ(mainBall()->PlayerId, 0);
    EXPECT_GT(mainBall()->BallRigBod->velocity().z, 0.0f);
}

TEST_F(ThrowTest, SwipesThatThrowNothing) {
    struct Case {
        const char* name;
        engine::Vector2 from, to;
    };
    // The short swipe covers 549 - 300 = 249 pixels. The one to the left has dx -700 and dy 300,
    // which gives an x of -0.5833, off the lane. Screen y grows upwards, so a start at 1400 is
    // near the top.
    const Case cases[] = {
        {"too short", {500, 300}, {500, 549}},
        {"downwards", {500, 900}, {500, 300}},
        {"begun in the top of the screen", {500, 1400}, {500, 1900}},
        {"strong to the left", {800, 300}, {100, 600}},
    };
    Begin(GameType::LocalGame);
    // The rows share one match: as none of them may throw, all 7 balls must still be there after
    // each row.
    for (const Case& k : cases) {
        Swipe(k.from, k.to);
        EXPECT_FALSE(mainBall()->IsMoving) << k.name;
        EXPECT_EQ(side(0).BallsLeft(), 7) << k.name;
    }
}

TEST_F(ThrowTest, NoSwipeForTheComputerOrTheFriendsSide) {
    // With this many games played the opening side is not fixed, so matches are started until the
    // computer opens. The assertion after the loop catches the case where it never did.
    hub.player1.GamesPlayed = 20;
    // The computer opens: the human's swipe does nothing.
    for (int attempt = 0; attempt < 40; ++attempt) {
        Begin(GameType::OneVsOne);
        if (model().PlayerTurnId() == 1) break;
    }
    ASSERT_EQ(model().PlayerTurnId(), 1);
    Swipe({500, 300}, {500, 900});
    EXPECT_FALSE(mainBall()->IsMoving);
    EXPECT_EQ(side(1).BallsLeft(), 7);

    hub.friendOpponentId = 0;  // the friend created the match and moves first
    services.opponentReady = true;
    Begin(GameType::FriendGame);
    Swipe({500, 300}, {500, 900});
    EXPECT_FALSE(mainBall()->IsMoving);
    // Only the start-up message may be there: a swipe on the friend's turn must not send a "shoot"
    // either.
    EXPECT_TRUE(services.MessageNames() == std::vector<std::string>{"ready"});
}

TEST_F(ThrowTest, OneBallAtATimeExceptInBlitzAndPractice) {
    Begin(GameType::LocalGame);
    c->MoveBall({0, 0, 1}, false);
    c->MoveBall({0.1f, 0, 1}, false);  // the first is still rolling
    EXPECT_EQ(side(0).BallsLeft(), 6);
    // In a local match the main ball itself is thrown, so the list of additional balls stays
    // empty.
    EXPECT_TRUE(c->balls.empty());

    Begin(GameType::PracticeMode);
    c->MoveBall({0, 0, 1}, false);
    c->MoveBall({0, 0, 0.9f}, false);
    EXPECT_EQ(c->balls.size(), 2u);
    EXPECT_EQ(side(0).BallsLeft(), 7);  // practice counts no balls
    // Practice throws separate balls, and the main ball is hidden meanwhile.
    EXPECT_FALSE(mainBall()->gameObject()->activeSelf());
    c->MoveBall({0.6f, 0, 0.5f}, false);  // off the lane
    EXPECT_EQ(c->balls.size(), 2u);

    Begin(GameType::Blitz);
    const int mover = model().PlayerTurnId();
    // Three balls are enough to see both ways of throwing: the first two go out as separate balls,
    // and the third is the main ball, which leaves the list at 2.
    side(mover).SetBallsLeft(3);
    c->MoveBall({0, 0, 1}, false);
    c->MoveBall({0, 0, 1}, false);
    EXPECT_EQ(c->balls.size(), 2u);
    EXPECT_EQ(side(mover).BallsLeft(), 1);
    c->MoveBall({0, 0, 1}, false);  // the last ball is the main ball
    EXPECT_EQ(c->balls.size(), 2u);
    EXPECT_TRUE(mainBall()->IsMoving);
    EXPECT_EQ(side(mover).BallsLeft(), 0);
}

// A waiting mirage ball is used up by the next throw. A local match marks the main ball itself,
// while Blitz builds a new ball from the matching template, which the object's name reveals.
TEST_F(ThrowTest, MirageThrowsAndViperBallsInBlitz) {
    Begin(GameType::LocalGame);
    model().MirageBallsCount = 1;
    c->MoveBall({0, 0, 1}, false);
    EXPECT_TRUE(mainBall()->IsMirageBall);
    EXPECT_EQ(model().MirageBallsCount, 0);

    Begin(GameType::Blitz);
    model().MirageBallsCount = 2;
    c->MoveBall({0, 0, 1}, false);
    ASSERT_EQ(c->balls.size(), 1u);
    EXPECT_TRUE(c->balls[0]->IsMirageBall);
    EXPECT_EQ(c->balls[0]->gameObject()->name, "TestMirage");
    mainBall()->IsViperBall = true;
    // Clears the mirage balls so that the next throw can only take its kind from the viper mark on
    // the main ball.
    model().MirageBallsCount = 0;
    c->MoveBall({0, 0, 1}, false);
    ASSERT_EQ(c->balls.size(), 2u);
    EXPECT_TRUE(c->balls[1]->IsViperBall);
    EXPECT_EQ(c->balls[1]->gameObject()->name, "TestViper");
}

TEST_F(ThrowTest, SelectedBallPicksTheTemplateWithinItsList) {
    struct Case {
        int ballId;
        const char* name;
    };
    // 25 and 26 lie on either side of the step from the standard ball to the premium ones, and 28
    // and 29 on either side of the end. An id past the end or below zero falls back to the
    // standard ball instead of reading outside the list.
    const Case cases[] = {{0, "TestBall"}, {25, "TestBall"}, {26, "TestPremium"}, {28, "TestMirage"}, {29, "TestBall"},
                          {5000, "TestBall"}, {-3, "TestBall"}};
    for (const Case& k : cases) {
        hub.player1.SelectedBallId = k.ballId;
        Begin(GameType::LocalGame);
        ASSERT_NE(mainBall(), nullptr);
        EXPECT_EQ(mainBall()->gameObject()->name, k.name) << k.ballId;
    }
}

TEST_F(ThrowTest, FriendThrowIsSentBeforeItIsLaunched) {
    hub.friendOpponentId = 1;  // this device hosts and moves first
    services.opponentReady = true;
    Begin(GameType::FriendGame);
    c->MoveBall({0.1f, 0, 0.9f}, true);
    const auto names = services.MessageNames();
    // Must stop the test on a mismatch, because the lines below read the second message by its
    // index.
    ASSERT_EQ(names, (std::vector<std::string>{"ready", "shoot"}));
    const nlohmann::json& shoot = services.messages[1];
    EXPECT_EQ(shoot["id"], 1);
    EXPECT_EQ(shoot["showTrail"], true);
    EXPECT_NEAR(shoot["z"].get<float>(), 0.9f, 1e-6f);
    EXPECT_TRUE(mainBall()->IsMoving);
}

}  // namespace
