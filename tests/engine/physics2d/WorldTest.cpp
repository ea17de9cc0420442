/*
 * Checks how bodies move and how they enter and leave the world, by stepping short scenes and
 * comparing transforms with values worked out by hand in canvas units. The fixture attaches a body
 * as soon as Box or Circle makes it, so a test can change its type, velocity or parent afterwards
 * and see the effect on the next steps. Tolerances leave room for rounding and for the solver's
 * settling.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics2d/Physics2DFixture.h"

using engine::BodyType2D;
using engine::Vector2;

namespace {

using Physics2DWorld = Physics2DTest;

TEST_F(Physics2DWorld, ScaleConvertsCanvasUnitsToMetresBothWays) {
    EXPECT_FLOAT_EQ(world->ToMetres(250.0f), 2.5f);
    EXPECT_FLOAT_EQ(world->ToUnits(2.5f), 250.0f);
    // The scale is a divisor when converting to metres, so zero and negative values are refused at
    // construction.
    EXPECT_THROW(engine::PhysicsWorld2D(0.0f), std::invalid_argument);
    EXPECT_THROW(engine::PhysicsWorld2D(-5.0f), std::invalid_argument);
}

TEST_F(Physics2DWorld, DynamicBodyFallsInCanvasUnitsAndRestsOnAStaticFloor) {
    Box("Floor", {0, 0}, {1000, 20});
    auto* ball = Circle("Ball", {0, 300}, 10);
    // The fall is the full g*dt^2, about 0.39 units, since velocity is updated before position.
    // The exact half of that, 0.196, would miss the 0.05 tolerance.
    Steps(1);
    // One step under 9.81 m/s^2 is g*dt^2 metres, times 100 units per metre.
    EXPECT_NEAR(Y(ball), 300.0f - 9.81f * kStep * kStep * 100.0f, 0.05f);
    // The ball lands after about 0.76 s of these 3 s, which leaves it over 2 s to settle and fall
    // asleep.
    Steps(150);
    EXPECT_NEAR(Y(ball), 20.0f, 1.0f);  // floor top at 10 plus the radius
    EXPECT_FALSE(Bod(ball)->awake());
    EXPECT_EQ(events, (std::vector<std::string>{"Floor:CollisionEnter:Ball", "Ball:CollisionEnter:Floor"}));
}

TEST_F(Physics2DWorld, KinematicMovesByVelocityAlonePushingDynamicsAndFeelingNothing) {
    auto* wall = Box("Wall", {0, 0}, {20, 200}, BodyType2D::Kinematic);
    auto* crate = Box("Crate", {40, -80}, {20, 20}, BodyType2D::Dynamic);
    // The floor's top at -90 meets the crate's lower edge. The wall reaches down to -100, but a
    // kinematic body is not held back by a static one.
    Box("Floor", {0, -100}, {2000, 20});
    Bod(wall)->SetVelocity({100, 0});
    Steps(50);  // one second
    EXPECT_NEAR(wall->transform()->position().x, 100.0f, 0.5f);
    EXPECT_NEAR(Y(wall), 0.0f, 1e-3f);
    EXPECT_GT(crate->transform()->position().x, 100.0f);
    EXPECT_NEAR(Bod(wall)->velocity().x, 100.0f, 1e-3f);
}

TEST_F(Physics2DWorld, KinematicChildOfAMovingKinematicGoesWithItNotTwiceAsFar) {
    // An arm hinged under a head, both moved by velocity; the arm's body joined the world first, so it is the
    // first to write its place back, before the head's move carries its transform along.
    auto* arm = Box("Arm", {60, -35}, {20, 190}, BodyType2D::Kinematic);
    auto* head = Box("Head", {0, 0}, {140, 70}, BodyType2D::Kinematic);
    // The head is unrotated and unscaled at the origin, so the arm's local and world places are
    // the same at this moment.
    arm->transform()->SetParent(head->transform());
    for (auto* go : {arm, head}) Bod(go)->SetVelocity({0, -100});
    Bod(arm)->SetAngularVelocity(45);
    Steps(50);  // one second
    EXPECT_NEAR(Y(head), -100.0f, 0.5f);
    // -35 plus one second at -100 gives -135. If the head's move were added on top, the arm would
    // end near -235.
    EXPECT_NEAR(Y(arm), -135.0f, 0.5f);
    EXPECT_NEAR(arm->transform()->localPosition().x, 60.0f, 0.5f);
    EXPECT_NEAR(arm->transform()->eulerAngles().z, 45.0f, 0.1f);
}

TEST_F(Physics2DWorld, KinematicSwitchedToDynamicStartsToFall) {
    auto* coin = Circle("Coin", {0, 500}, 10, BodyType2D::Kinematic);
    Steps(20);
    EXPECT_FLOAT_EQ(Y(coin), 500.0f);
    Bod(coin)->SetType(BodyType2D::Dynamic);
    EXPECT_GT(Bod(coin)->mass(), 0.0f);
    // Falling from rest for 20 steps covers about 82 units, so the coin should be near 418, well
    // under the bound.
    Steps(20);
    EXPECT_LT(Y(coin), 450.0f);
}

TEST_F(Physics2DWorld, MovingTheTransformFromCodePlacesTheBody) {
    auto* ball = Circle("Ball", {0, 0}, 10);
    Bod(ball)->SetGravityScale(0.0f);
    // Lets the body take part at its old place first, so the next step must follow the transform
    // and not write the old place back.
    Steps(1);
    ball->transform()->SetPosition({300, 40, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(Y(ball), 40.0f, 1e-3f);
}

TEST_F(Physics2DWorld, BodiesMoveInTheFramesUnitsUnderAScaledParent) {
    auto* board = engine::GameObject::Create("Board");
    board->transform()->SetPosition({500, 400, 0});
    board->transform()->SetLocalScale({0.5f, 0.5f, 1});
    world->SetFrame(board->transform());
    auto* floor = Box("Floor", {0, 0}, {1000, 20});
    auto* ball = Circle("Ball", {0, 300}, 10);
    // Passing false keeps the local numbers, so the positions given above now count within the
    // board.
    floor->transform()->SetParent(board->transform(), false);
    ball->transform()->SetParent(board->transform(), false);
    Steps(150);
    // Within the board the ball rests on the floor as it would unscaled; on screen it is half as high.
    EXPECT_NEAR(ball->transform()->localPosition().y, 20.0f, 1.0f);
    EXPECT_NEAR(ball->transform()->position().y, 410.0f, 0.5f);
}

TEST_F(Physics2DWorld, ImpulseIsInKilogramCanvasUnitsPerSecond) {
    auto* ball = Circle("Ball", {0, 0}, 10);
    Bod(ball)->SetGravityScale(0.0f);
    float m = Bod(ball)->mass();
    ASSERT_GT(m, 0.0f);
    // Impulse divided by mass is the change of velocity: m * 200 / m = 200, visible at once
    // without a step.
    Bod(ball)->AddImpulse({m * 200.0f, 0});
    EXPECT_NEAR(Bod(ball)->velocity().x, 200.0f, 1e-2f);
}

TEST_F(Physics2DWorld, PolygonAndBadShapesAreCheckedWhenSet) {
    auto* go = Body("Wedge", {0, 200}, BodyType2D::Dynamic);
    auto* c = go->AddComponent<engine::Collider2D>();
    struct Bad {
        const char* what;
        std::vector<Vector2> pts;
    };
    for (const Bad& b : {Bad{"two points", {{0, 0}, {10, 0}}},
                         Bad{"nine points", std::vector<Vector2>(9, Vector2{1, 1})},
                         Bad{"in a line", {{0, 0}, {10, 0}, {20, 0}}},
                         Bad{"concave", {{0, 0}, {40, 0}, {40, 40}, {20, 10}, {0, 40}}}})
        EXPECT_THROW(c->SetPolygon(b.pts), std::invalid_argument) << b.what;
    EXPECT_THROW(c->SetCircle(0.0f), std::invalid_argument);
    EXPECT_THROW(c->SetBox({10, -1}), std::invalid_argument);
    EXPECT_THROW(c->SetBounciness(1.5f), std::invalid_argument);
    // The refused calls must leave the collider as it was, still without a shape.
    EXPECT_EQ(c->shape(), engine::Shape2D::None);
    c->SetPolygon({{-20, -10}, {20, -10}, {0, 20}});
    Bod(go)->Attach(world);
    Box("Floor", {0, 0}, {1000, 20});
    Steps(100);
    EXPECT_NEAR(Y(go), 20.0f, 1.5f);  // its lowest points sit on the floor's top at 10
}

TEST_F(Physics2DWorld, DisabledBodyLeavesTheSimulationUntilEnabled) {
    auto* ball = Circle("Ball", {0, 100}, 10);
    Bod(ball)->SetEnabled(false);
    Steps(10);
    EXPECT_FLOAT_EQ(Y(ball), 100.0f);
    Bod(ball)->SetEnabled(true);
    // Ten steps from rest drop the ball about 22 units, to near 78.
    Steps(10);
    EXPECT_LT(Y(ball), 100.0f);
}

TEST_F(Physics2DWorld, BodiesLeaveTheWorldWithTheirObjects) {
    auto* ball = Circle("Ball", {0, 100}, 10);
    Box("Floor", {0, 0}, {100, 20});
    EXPECT_EQ(world->bodyCount(), 2);
    engine::Object::Destroy(ball);
    // The count is read only after two steps, not straight after Destroy.
    Steps(2);
    EXPECT_EQ(world->bodyCount(), 1);
}

}  // namespace
