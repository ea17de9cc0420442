/*
 * Runs small scenes in 0.02 s steps and checks where bodies end up and how fast they move: resting
 * contact, forces, drag, gravity, placement, kinematic motion, sleep, refused settings and
 * repeatability. A test builds objects with the fixture's helpers, changes them through their
 * components or the static Physics calls, steps, and compares with values worked out by hand.
 * Tolerances are wide where the contact solver decides the result, and comparisons are exact where
 * nothing may move at all. Two tests open a second Engine in an inner scope, which is the current
 * one for object creation and Physics calls until that scope ends.
 */
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// The tolerance holds for each axis by itself, so the distance between the points may be somewhat
// larger than tol.
void ExpectNear(Vector3 actual, Vector3 expected, float tol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST_F(PhysicsTest, BallDroppedOnBoxComesToRestOnIt) {
    Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    auto* ball = Ball("Ball", {0.3f, 2, -0.2f}, 0.1f);
    auto* rb = ball->GetComponent<Rigidbody>();
    Steps(200);
    // The floor is 0.2 thick and centred at 0, so its top is at 0.1; the radius of 0.1 puts the
    // resting centre at 0.2.
    ExpectNear(ball->transform()->position(), {0.3f, 0.2f, -0.2f}, 0.01f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

TEST_F(PhysicsTest, StaticCollidersMovedAfterTheWorldRanAreMetWhereTheyNowAre) {
    // The world keeps a resting collider's bounds until it moves: a block put under the ball, its parent moved
    // away from under another ball, must both be met at their new places.
    Box("Floor", {0, 0, 0}, {8, 0.2f, 8});
    auto* block = Box("Block", {3, 0.4f, 0}, {0.6f, 0.6f, 0.6f});
    auto* stand = GameObject::Create("Stand");
    auto* shelf = Box("Shelf", {0, 0, 0}, {0.6f, 0.6f, 0.6f});
    // The shelf's own transform is not touched after this. Only its parent moves, so the collider
    // must notice a change that comes from further up the hierarchy.
    shelf->transform()->SetParent(stand->transform(), false);
    stand->transform()->SetPosition({-1, 0.4f, 0});
    auto* first = Ball("First", {0, 2, 0});
    auto* second = Ball("Second", {-1, 2, 0});
    // Lets the world settle its bounds for the old places while both balls are still in the air,
    // having fallen only about 0.05.
    Steps(5);
    block->transform()->SetPosition({0, 0.4f, 0});
    stand->transform()->SetPosition({-3, 0.4f, 0});
    Steps(150);
    // The block's top is at 0.4 + 0.3 = 0.7, so the first ball rests at 0.8. The second finds no
    // shelf any more and rests on the floor at 0.1 + 0.1 = 0.2.
    EXPECT_NEAR(first->transform()->position().y, 0.8f, 0.02f);
    EXPECT_NEAR(second->transform()->position().y, 0.2f, 0.02f);
}

TEST_F(PhysicsTest, BallRestsOnATriangleMeshFloor) {
    auto* floor = GameObject::Create("Floor");
    // Both triangles are wound so that their normals point up: for {0, 2, 1} the edges (4, 0, 4)
    // and (4, 0, 0) have the cross product (0, 16, 0). They share the diagonal x = z, and the ball
    // at (0.5, 0.5) comes down right on that edge.
    floor->AddComponent<MeshCollider>()->SetTriangles({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}},
                                                      {0, 2, 1, 0, 3, 2});
    auto* ball = Ball("Ball", {0.5f, 1, 0.5f}, 0.1f);
    Steps(150);
    ExpectNear(ball->transform()->position(), {0.5f, 0.1f, 0.5f}, 0.01f);
}

TEST_F(PhysicsTest, WorldScaleEnlargesColliders) {
    auto* floor = Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    floor->transform()->SetLocalScale({1, 2, 1});  // 0.4 thick
    auto* ball = Ball("Ball", {0, 2, 0}, 0.1f);
    ball->transform()->SetLocalScale({3, 3, 3});   // radius 0.3
    Steps(150);
    // The scaled floor reaches up to 0.4 / 2 = 0.2, and the scaled ball adds its radius of 0.3.
    EXPECT_NEAR(ball->transform()->position().y, 0.2f + 0.3f, 0.01f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    Vector3 push;
    bool afterStep;    // the push is spread over the next step
    Vector3 expected;  // velocity after the push (and one step for continuous modes)
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, GivesTheVelocityItsModeAndTheMassCallFor) {
    const ForceCase& c = GetParam();
    auto* ball = Ball("Ball", {0, 5, 0}, 0.1f, c.mass);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    rb->AddForce(c.push, c.mode);
    if (c.afterStep) {
        // A continuous push must only be stored here; the velocity changes when the next step uses
        // it up.
        EXPECT_EQ(rb->velocity(), Vector3::zero());
        Steps(1);
    }
    ExpectNear(rb->velocity(), c.expected, 1e-4f);
    // A force kept beyond its step would show here: in the Force case x would go on from 1 to 2.
    Steps(1);  // nothing pending: the velocity holds
    ExpectNear(rb->velocity(), c.expected, 1e-4f);
}

// Impulse divides by the mass (4 / 2 = 2 and 1 / 0.5 = 2) and VelocityChange ignores it. Force
// gives push / mass * step (100 / 2 * 0.02 = 1), and Acceleration gives push * step (50 * 0.02 =
// 1) whatever the mass.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{ForceMode::Impulse, 2.0f, {4, 0, 0}, false, {2, 0, 0}},
                      ForceCase{ForceMode::Impulse, 0.5f, {0, 0, 1}, false, {0, 0, 2}},
                      ForceCase{ForceMode::VelocityChange, 4.0f, {1, 2, 3}, false, {1, 2, 3}},
                      ForceCase{ForceMode::Force, 2.0f, {100, 0, 0}, true, {100 / 2.0f * 0.02f, 0, 0}},
                      ForceCase{ForceMode::Acceleration, 5.0f, {0, 50, 0}, true, {0, 50 * 0.02f, 0}}));

TEST_F(PhysicsTest, ForceAtAnOffPointAlsoSpinsTheBody) {
    auto* ball = Ball("Ball", {0, 5, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // The point is 0.1 above the centre, so the torque impulse is (0, 0.1, 0) x (1, 0, 0) = (0, 0,
    // -0.1). The linear velocity must be the same as for a push through the centre.
    rb->AddForceAtPosition({1, 0, 0}, {0, 5.1f, 0}, ForceMode::Impulse);
    ExpectNear(rb->velocity(), {1, 0, 0}, 1e-5f);
    // A push to +x above the centre turns the ball about -z.
    EXPECT_LT(rb->angularVelocity().z, -1.0f);
}

TEST_F(PhysicsTest, DragSlowsByItsFactorEachStep) {
    auto* ball = Ball("Ball", {0, 5, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(2.0f);
    rb->SetVelocity({1, 0, 0});
    Steps(10);
    // Each step divides the speed by 1 + drag * step = 1.04, which leaves about 0.6756 after ten.
    // The tolerance is tight enough to tell this from multiplying by 0.96 (0.6648) or from
    // exp(-0.4) (0.6703).
    EXPECT_NEAR(rb->velocity().x, std::pow(1.0f / (1.0f + 2.0f * 0.02f), 10.0f), 1e-4f);
}

TEST_F(PhysicsTest, GravityIsASettingOfTheWorldAndOfEachBody) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    auto* falling = Ball("Falling", {0, 10, 0});
    auto* floating = Ball("Floating", {3, 10, 0});
    floating->GetComponent<Rigidbody>()->SetUseGravity(false);
    // Replaces the whole vector, so the downward pull is gone too and the falling ball must stay
    // at height 10. It is set after both bodies exist, so it has to reach bodies already made.
    Physics::SetGravity({2, 0, 0});
    Steps(50);  // one second
    EXPECT_NEAR(falling->GetComponent<Rigidbody>()->velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(falling->transform()->position().y, 10.0f, 1e-5f);
    EXPECT_EQ(floating->transform()->position(), Vector3(3, 10, 0));
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesTheWorld) {
    auto* ball = Ball("Ball", {0, 10, 0});
    Steps(5);
    Vector3 before = ball->transform()->position();
    // The engine is still stepped 20 times below, but no scaled time passes, so the ball may not
    // move by even one bit.
    eng.time().timeScale = 0;
    Steps(20);
    EXPECT_EQ(ball->transform()->position(), before);
}

TEST_F(PhysicsTest, TeleportPlacesTheBodyAndStopsIt) {
    auto* ball = Ball("Ball", {0, 10, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetVelocity({5, 0, 3});
    rb->SetAngularVelocity({1, 2, 3});
    Steps(10);
    // The checks up to the next step show that the transform, the body's position and both
    // velocities change at once, without waiting for a step.
    rb->Teleport({1, 2, 3});
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
    EXPECT_EQ(ball->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(rb->position(), Vector3(1, 2, 3));
    Steps(1);  // only gravity acts on it now
    ExpectNear(rb->velocity(), {0, -9.81f * 0.02f, 0}, 1e-4f);
    // Any of the old x velocity of 5 left over would have carried the ball 0.1 further in this
    // step.
    EXPECT_NEAR(ball->transform()->position().x, 1.0f, 1e-6f);
}

TEST_F(PhysicsTest, MovingTheTransformOfADynamicBodyPlacesItAndKeepsItsVelocity) {
    auto* ball = Ball("Ball", {0, 10, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    ball->transform()->SetPosition({5, 5, 5});
    Steps(1);
    // The step starts from the new place and adds 1 * 0.02 along x. Unlike Teleport, setting the
    // transform leaves the velocity alone.
    ExpectNear(ball->transform()->position(), {5.02f, 5, 5}, 1e-4f);
    ExpectNear(rb->velocity(), {1, 0, 0}, 1e-5f);
}

TEST_F(PhysicsTest, ABallBuiltAwayFromTheOriginStartsWhereItsTransformIs) {
    // Built at the origin, then placed (the way a template instance is placed after its build).
    auto* ball = GameObject::Create("Ball");
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>()->SetUseGravity(false);
    // The body already exists at the origin by now, so the new placement must reach it before the
    // first step; otherwise the step would write the old place back.
    ball->transform()->SetPosition({7, 1, 2});
    Steps(1);
    EXPECT_EQ(ball->transform()->position(), Vector3(7, 1, 2));
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    auto* paddle = Box("Paddle", {0, 0.5f, 0}, {0.2f, 1, 1});
    auto* prb = paddle->AddComponent<Rigidbody>();
    prb->SetIsKinematic(true);
    // The paddle's face is at 0.1 and the ball's near side at 0.3, so a gap of 0.2 keeps them
    // apart until the sweep.
    auto* ball = Ball("Ball", {0.4f, 0.5f, 0}, 0.1f);
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    paddle->transform()->SetPosition({0, 3, 0});  // a placement: no push, the paddle jumps away
    Steps(1);
    EXPECT_EQ(prb->position(), Vector3(0, 3, 0));
    paddle->transform()->SetPosition({0, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->velocity(), Vector3::zero());
    // MovePosition sweeps the paddle through the ball, which is pushed along +x.
    for (int i = 0; i < 10; ++i) {
        // Moves 0.05 per step, a speed of 2.5. The target builds on the position reached in the
        // step before, so ten steps end at 0.5.
        prb->MovePosition(prb->position() + Vector3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(paddle->transform()->position().x, 0.5f, 1e-4f);
    // The paddle's face ends at 0.5 + 0.1 and the ball's radius adds 0.1, so the centre must be
    // past 0.7; 0.02 is allowed for overlap.
    EXPECT_GT(ball->transform()->position().x, 0.5f + 0.1f + 0.1f - 0.02f);
    EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity().x, 1.0f);
}

TEST_F(PhysicsTest, KinematicIgnoresForcesAndAPushWorksInTheFrameItIsReleased) {
    auto* ball = Ball("Ball", {0, 1, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    // This impulse must be dropped, not saved up: after the release below, the velocity has to be
    // 3, not 13.
    rb->AddForce({0, 0, 10}, ForceMode::Impulse);
    Steps(20);
    EXPECT_EQ(ball->transform()->position(), Vector3(0, 1, 0));
    // The launch: release, then push at once.
    rb->SetIsKinematic(false);
    rb->SetUseGravity(false);
    rb->AddForce({0, 0, 3}, ForceMode::Impulse);
    ExpectNear(rb->velocity(), {0, 0, 3}, 1e-5f);
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().z, 0.06f, 1e-4f);
    // Back to the start: kinematic again, placed, and still.
    rb->SetIsKinematic(true);
    ball->transform()->SetPosition({0, 1, 0});
    Steps(5);
    EXPECT_EQ(ball->transform()->position(), Vector3(0, 1, 0));
    // Turning kinematic must also clear the launch velocity of 3, or the body would still report
    // it at rest.
    EXPECT_EQ(rb->velocity(), Vector3::zero());
}

TEST_F(PhysicsTest, SleepingBodiesWakeOnAPushOrWhenTheirSupportGoes) {
    auto* floor = Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    auto* ball = Ball("Ball", {0, 0.2f, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Steps(10);
    EXPECT_TRUE(rb->IsSleeping());
    // A hop at speed 2 lasts about 0.4 s, so the 200 steps (4 s) leave more than 3 s to settle and
    // fall asleep again.
    rb->AddForce({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
    Steps(200);  // falls back and settles; sleeps after a while at rest
    EXPECT_TRUE(rb->IsSleeping());
    // Nothing touches the ball itself, so losing the floor has to wake it. In 25 steps (0.5 s) it
    // falls about 1.2, well below 0.
    floor->SetActive(false);
    Steps(25);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST_F(PhysicsTest, BadSettingsAreRefusedWithAnErrorAndChangeNothing) {
    auto* ball = Ball("Ball", {0, 1, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    auto* sphere = ball->GetComponent<SphereCollider>();
    const float nan = std::nanf("");
    rb->SetMass(0);
    rb->SetMass(-1);
    // NaN needs a case of its own, as every ordered comparison with it is false and a plain "mass
    // <= 0" check would let it through.
    rb->SetMass(nan);
    rb->SetDrag(-1);
    rb->SetVelocity({nan, 0, 0});
    rb->AddForce({0, nan, 0}, ForceMode::Impulse);
    sphere->SetRadius(-0.5f);
    sphere->SetMaterial({-1, 0});
    sphere->SetMaterial({0.5f, 1.5f});
    ball->AddComponent<BoxCollider>()->SetSize({1, -1, 1});
    Physics::SetGravity({0, nan, 0});
    Physics::IgnoreLayerCollision(0, 32);
    // One error for each refused call: six on the body, three on the sphere, and one each for the
    // box size, the gravity and the layer pair.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 12u);
    EXPECT_EQ(rb->mass(), 1.0f);
    EXPECT_EQ(rb->drag(), 0.0f);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    EXPECT_EQ(sphere->radius(), 0.1f);
    EXPECT_EQ(sphere->material().friction, 0.6f);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(PhysicsTest, BadMeshesAreRefusedAndTheOldSurfaceStays) {
    auto* floor = GameObject::Create("Floor");
    auto* mesh = floor->AddComponent<MeshCollider>();
    // The rest of the test relies on this surface, so a failure here ends it.
    ASSERT_TRUE(mesh->SetTriangles({{-2, 0, -2}, {2, 0, -2}, {0, 0, 2}}, {0, 2, 1}));
    EXPECT_FALSE(mesh->SetTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1}));          // not whole triangles
    EXPECT_FALSE(mesh->SetTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}));       // index out of range
    // The index count is right this time, so only the negative index can be the reason for
    // refusal.
    EXPECT_FALSE(mesh->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, -1, 2}));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3u);
    EXPECT_EQ(mesh->triangleCount(), 1);
    auto* ball = Ball("Ball", {0, 1, 0});
    Steps(100);
    // The count alone would not show that the shape in the world survived; the ball resting at its
    // radius above y = 0 does.
    EXPECT_NEAR(ball->transform()->position().y, 0.1f, 0.01f);
}

TEST_F(PhysicsTest, AMeshCannotMoveDynamicallyAndSaysSo) {
    auto* go = GameObject::Create("Rock");
    go->AddComponent<MeshCollider>()->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    go->AddComponent<Rigidbody>();
    EXPECT_TRUE(log.Contains("cannot move with a dynamic rigidbody"));
    EXPECT_EQ(go->GetComponent<MeshCollider>()->attachedRigidbody(), nullptr);
    // The switch alone must attach the mesh to the body, without either component being added
    // again.
    go->GetComponent<Rigidbody>()->SetIsKinematic(true);
    EXPECT_EQ(go->GetComponent<MeshCollider>()->attachedRigidbody(), go->GetComponent<Rigidbody>());
}

/// Throws balls at a bumpy pile and returns every ball's final placement, bit for bit.
std::vector<float> RunScene(PhysicsTest* t) {
    std::vector<GameObject*> balls;
    auto* floor = GameObject::Create("Floor");
    floor->AddComponent<BoxCollider>()->SetSize({6, 0.2f, 6});
    for (int i = 0; i < 5; ++i) {
        auto* b = GameObject::Create("Ball" + std::to_string(i));
        b->transform()->SetPosition({0.05f * i, 0.5f + 0.25f * i, 0.03f * i});
        b->AddComponent<SphereCollider>()->SetRadius(0.1f);
        auto* rb = b->AddComponent<Rigidbody>();
        rb->AddForce({0.3f * i - 0.6f, 0, 1.0f}, ForceMode::Impulse);
        balls.push_back(b);
    }
    // Steps whichever engine is current rather than the fixture's, so the same function can run
    // inside the second engine too.
    for (int i = 0; i < 150; ++i) Engine::Current().Step(0.02f);
    std::vector<float> out;
    for (auto* b : balls) {
        Vector3 p = b->transform()->position();
        Quaternion q = b->transform()->rotation();
        // Seven floats per ball, so out[0] and out[2] are the first ball's x and z.
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
}

TEST_F(PhysicsTest, SameInputsGiveTheSamePlacementsInAnotherEngine) {
    std::vector<float> first = RunScene(this);
    std::vector<float> second;
    {
        // Becomes the current engine, so the second run starts in a fresh world while the first
        // run's balls stay in the fixture's engine.
        Engine other{EngineOptions{}};
        second = RunScene(this);
    }
    // Must stop the test on a mismatch, as memcmp below reads first.size() floats from both
    // buffers.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Two runs in which nothing happened would match as well, so this checks that the first ball
    // left its start at x = 0, z = 0.
    EXPECT_GT(std::fabs(first[0] - 0.0f) + std::fabs(first[2]), 0.1f);  // the balls did move
}

TEST_F(PhysicsTest, EachEngineHasItsOwnWorld) {
    Physics::SetGravity({0, 0, 0});
    auto* here = Ball("Here", {0, 1, 0});
    {
        Engine other{EngineOptions{}};
        // Shows that the zero gravity set above belongs to the outer engine only.
        EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
        auto* there = Ball("There", {0, 1, 0});
        other.Step(0.02f);
        EXPECT_LT(there->transform()->position().y, 1.0f);
    }
    // Back in the fixture's engine, gravity must still be zero, and the step of the other world
    // must not have moved this ball.
    Steps(10);
    EXPECT_EQ(here->transform()->position(), Vector3(0, 1, 0));
}

}  // namespace
