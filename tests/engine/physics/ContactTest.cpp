#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

/// A ball that flies along +x without gravity at `speed` from x = `startX`.
GameObject* Flyer(PhysicsTest& t, const std::string& name, float startX, float speed, float radius = 0.1f) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition({startX, 1, 0});
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({speed, 0, 0});
    return go;
}

TEST_F(PhysicsTest, TriggerEnterThenExitExactlyOnceEachOnBothSides) {
    auto* zone = Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    Log(zone);
    auto* ball = Flyer(*this, "Ball", -2, 2);
    Log(ball);
    Steps(150);  // three metres: in at x = -0.6, out at x = 0.6
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerEnter:Ball", "Ball:TriggerEnter:Zone", "Zone:TriggerExit:Ball",
                                     "Ball:TriggerExit:Zone"));
    // Triggers do not push.
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().x, 2.0f, 1e-5f);
}

TEST_F(PhysicsTest, TriggerEnterComesInTheStepTheShapesFirstOverlap) {
    auto* zone = Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    Log(zone);
    Flyer(*this, "Ball", -1, 1);  // the surfaces meet at x = -0.6, after 0.4 s (20 steps)
    Steps(19);
    EXPECT_TRUE(journal.empty());
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerEnter:Ball"));
}

TEST_F(PhysicsTest, CollisionBeginReachesBothSidesOnceWhileTheyStayInContact) {
    auto* floor = Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    auto* floorLog = Log(floor);
    auto* ball = Ball("Ball", {0, 1, 0});
    ball->GetComponent<SphereCollider>()->SetMaterial({0.6f, 0.0f});
    auto* ballLog = Log(ball);
    Steps(150);  // falls, lands, rests
    EXPECT_THAT(journal, ElementsAre("Floor:CollisionEnter:Ball", "Ball:CollisionEnter:Floor"));

    const Collision& seenByBall = ballLog->collisions.at(0);
    EXPECT_EQ(seenByBall.collider, floor->GetComponent<BoxCollider>());
    EXPECT_EQ(seenByBall.gameObject, floor);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_LT(seenByBall.relativeVelocity.y, -3.0f);  // falling onto the floor
    ASSERT_FALSE(seenByBall.contacts.empty());
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1.0f, 1e-3f);  // away from the floor, towards the ball

    const Collision& seenByFloor = floorLog->collisions.at(0);
    EXPECT_EQ(seenByFloor.collider, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(seenByFloor.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_EQ(seenByFloor.relativeVelocity, -seenByBall.relativeVelocity);
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsTest, TwoBallsCollidingEachHearTheOther) {
    auto* a = Flyer(*this, "A", -1, 2);
    auto* b = Flyer(*this, "B", 1, -2);
    Log(a);
    Log(b);
    Steps(50);
    EXPECT_THAT(journal, ElementsAre("A:CollisionEnter:B", "B:CollisionEnter:A"));
    EXPECT_LT(a->GetComponent<Rigidbody>()->velocity().x, 0.0f);  // bounced back
    EXPECT_GT(b->GetComponent<Rigidbody>()->velocity().x, 0.0f);
}

/// Highest point of a ball after its first bounce, dropped from 1 m onto a floor, both of the given bounciness.
float BounceHeight(PhysicsTest& t, float bounciness) {
    auto* floor = GameObject::Create("Floor");
    auto* box = floor->AddComponent<BoxCollider>();
    box->SetSize({4, 0.2f, 4});
    box->SetMaterial({0.6f, bounciness});
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 1.2f, 0});
    auto* s = ball->AddComponent<SphereCollider>();
    s->SetRadius(0.1f);
    s->SetMaterial({0.6f, bounciness});
    ball->AddComponent<Rigidbody>();
    bool fell = false;
    float peak = 0;
    for (int i = 0; i < 150; ++i) {
        Engine::Current().Step(0.02f);
        float y = ball->transform()->position().y - 0.2f;
        if (y < 0.05f) fell = true;
        if (fell) peak = std::max(peak, y);
    }
    return peak;
}

TEST_F(PhysicsTest, BouncinessDecidesHowHighABallRebounds) {
    float full = BounceHeight(*this, 1.0f);
    EXPECT_GT(full, 0.8f);
    EXPECT_LT(full, 1.05f);
}

TEST_F(PhysicsTest, ABallWithoutBouncinessStaysDown) { EXPECT_LT(BounceHeight(*this, 0.0f), 0.05f); }

TEST_F(PhysicsTest, HalfBouncinessReboundsToAboutAQuarter) {
    float half = BounceHeight(*this, 0.5f);
    EXPECT_GT(half, 0.15f);
    EXPECT_LT(half, 0.35f);
}

TEST_F(PhysicsTest, SurfacesAverageTheirBounciness) {
    // A lively ball on a dead floor rebounds as two half-lively surfaces would.
    auto* floor = Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    floor->GetComponent<BoxCollider>()->SetMaterial({0.6f, 0.0f});
    auto* ball = Ball("Ball", {0, 1.2f, 0});
    ball->GetComponent<SphereCollider>()->SetMaterial({0.6f, 1.0f});
    float peak = 0;
    bool fell = false;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        float y = ball->transform()->position().y - 0.2f;
        if (y < 0.05f) fell = true;
        if (fell) peak = std::max(peak, y);
    }
    EXPECT_GT(peak, 0.15f);
    EXPECT_LT(peak, 0.35f);
}

struct TunnelCase {
    CollisionDetectionMode mode;
    bool stopped;
};

class ThinWallTest : public PhysicsTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(ThinWallTest, AFastSmallBallIsStoppedOnlyWithContinuousCollision) {
    auto* wall = Box("Wall", {0, 1, 0}, {0.02f, 2, 2});
    Log(wall);
    auto* ball = Flyer(*this, "Ball", -1, 60, 0.03f);  // 1.2 m a step against a 2 cm wall
    ball->GetComponent<Rigidbody>()->SetCollisionDetectionMode(GetParam().mode);
    Steps(10);
    float x = ball->transform()->position().x;
    if (GetParam().stopped) {
        EXPECT_LT(x, 0.0f);
        EXPECT_THAT(journal, ElementsAre("Wall:CollisionEnter:Ball"));
    } else {
        EXPECT_GT(x, 1.0f);  // tunnelled: the discrete test never saw the wall
        EXPECT_TRUE(journal.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ThinWallTest,
                         ::testing::Values(TunnelCase{CollisionDetectionMode::Continuous, true},
                                           TunnelCase{CollisionDetectionMode::Discrete, false}));

TEST_F(PhysicsTest, IgnoredLayersNeitherCollideNorTrigger) {
    Physics::IgnoreLayerCollision(11, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 11));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(11, 11));
    Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    auto* zone = Box("Zone", {3, 1, 0}, {1, 1, 1}, true);
    Log(zone);
    auto* ghost = Ball("Ghost", {0, 1, 0});
    ghost->layer = 11;
    auto* ghostFlyer = Flyer(*this, "GhostFlyer", 1.5f, 2);
    ghostFlyer->layer = 11;
    auto* solid = Ball("Solid", {1, 1, 0});
    auto* other = Ball("Other", {0, 1, 1.5f});
    other->layer = 11;
    Steps(100);
    EXPECT_LT(ghost->transform()->position().y, -1.0f);  // fell through the floor
    EXPECT_LT(other->transform()->position().y, -1.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.2f, 0.01f);
    EXPECT_TRUE(journal.empty());  // the flyer crossed the zone unseen

    // Collisions come back when the pair is allowed again.
    Physics::IgnoreLayerCollision(0, 11, false);
    ghostFlyer->GetComponent<Rigidbody>()->Teleport({2, 1, 0});
    ghostFlyer->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
    Steps(25);
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerEnter:GhostFlyer"));
}

TEST_F(PhysicsTest, ALayerChangeTakesEffectAtTheNextStep) {
    Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    auto* ball = Ball("Ball", {0, 1, 0});
    Physics::IgnoreLayerCollision(5, 0);
    Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.2f, 0.01f);
    ball->layer = 5;
    Steps(20);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST_F(PhysicsTest, StaticCollidersDoNotTouchEachOtherNorDoKinematicSolids) {
    auto* a = Box("A", {0, 0, 0}, {1, 1, 1});
    auto* b = Box("B", {0.5f, 0, 0}, {1, 1, 1});
    auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    auto* k = Box("K", {0, 0.2f, 0}, {1, 1, 1});
    k->AddComponent<Rigidbody>()->SetIsKinematic(true);
    for (auto* go : {a, b, zone, k}) Log(go);
    Steps(5);
    // Only the kinematic body with the static trigger counts.
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerEnter:K", "K:TriggerEnter:Zone"));
}

TEST_F(PhysicsTest, AMovingStaticTriggerFindsAKinematicBody) {
    auto* ball = Ball("Ball", {0, 1, 0});
    ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
    auto* patrol = Box("Patrol", {3, 1, 0}, {0.5f, 0.5f, 0.5f}, true);
    Log(patrol);
    for (int i = 0; i < 40; ++i) {
        patrol->transform()->Translate({-0.1f, 0, 0});
        Steps(1);
    }
    EXPECT_THAT(journal, ElementsAre("Patrol:TriggerEnter:Ball", "Patrol:TriggerExit:Ball"));
}

TEST_F(PhysicsTest, MomentsOfAStepComeExitsFirstThenEntersThenCollisionsInColliderOrder) {
    // A ball leaves zone A and enters zones B and C and hits a wall, all in one step.
    auto* a = Box("A", {-0.5f, 1, 0}, {0.4f, 1, 1}, true);
    auto* c = Box("C", {0.3f, 1, 0}, {0.4f, 1, 1}, true);
    auto* b = Box("B", {0.3f, 1, 0.1f}, {0.4f, 1, 1}, true);  // made after C: its pair comes after C's
    auto* wall = Box("Wall", {0.5f, 1, 0}, {0.3f, 1, 1});
    auto* ball = Flyer(*this, "Ball", -0.5f, 0);
    Steps(1);
    for (auto* go : {a, b, c, wall}) Log(go);
    ball->GetComponent<Rigidbody>()->Teleport({0.3f, 1, 0});
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("A:TriggerExit:Ball", "C:TriggerEnter:Ball", "B:TriggerEnter:Ball",
                                     "Wall:CollisionEnter:Ball"));
}

TEST_F(PhysicsTest, OnlyEnabledComponentsOnActiveObjectsHearMoments) {
    auto* zone = Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    Log(zone);
    auto* quiet = zone->AddComponent<ContactLog>();
    std::vector<std::string> quietJournal;
    quiet->out = &quietJournal;
    quiet->SetEnabled(false);
    Flyer(*this, "Ball", -2, 2);
    Steps(150);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(quietJournal.empty());
}

TEST_F(PhysicsTest, DeactivatingInsideATriggerExitsAndReactivatingEntersAgain) {
    auto* zone = Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    Log(zone);
    auto* ball = Flyer(*this, "Ball", 0, 0);
    Log(ball);
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerEnter:Ball", "Ball:TriggerEnter:Zone"));
    journal.clear();
    ball->SetActive(false);
    EXPECT_TRUE(journal.empty());  // moments come after the next step
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerExit:Ball"));  // the inactive ball hears nothing
    journal.clear();
    Steps(5);
    EXPECT_TRUE(journal.empty());
    ball->SetActive(true);
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerEnter:Ball", "Ball:TriggerEnter:Zone"));
    journal.clear();
    // Hiding the zone itself works the same way.
    zone->SetActive(false);
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("Ball:TriggerExit:Zone"));
}

TEST_F(PhysicsTest, DisablingAColliderTakesItOutOfTheWorld) {
    Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    auto* ball = Ball("Ball", {0, 1, 0});
    Steps(100);
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    Steps(20);
    EXPECT_LT(ball->transform()->position().y, 0.0f);  // nothing holds it up now
}

TEST_F(PhysicsTest, DestroyingInsideATriggerIsSafeAndSendsNoExit) {
    auto* zone = Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    Log(zone);
    auto* ball = Flyer(*this, "Ball", 0, 0);
    auto* floor = Box("Floor", {0, 0.5f, 0}, {4, 0.2f, 4});
    Log(floor);
    auto* dropped = Ball("Dropped", {2, 0.72f, 0});
    Steps(10);
    journal.clear();
    Object::Destroy(ball);
    Object::Destroy(dropped);  // destroyed while resting on the floor
    Steps(5);
    EXPECT_TRUE(journal.empty());
    Object::Destroy(zone);
    Steps(5);
    auto* again = Flyer(*this, "Again", 0, 0);
    Steps(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(again->transform()->position(), Vector3(0, 1, 0));
}

TEST_F(PhysicsTest, ARigidbodyRemovedFromABallLeavesAStaticCollider) {
    auto* zone = Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    Log(zone);
    auto* ball = Flyer(*this, "Ball", 0, 0);
    Steps(2);
    journal.clear();
    Object::Destroy(ball->GetComponent<Rigidbody>());
    Steps(2);  // static against static: the pair ends
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerExit:Ball"));
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

/// Runs an action from inside a contact moment.
class OnEnterDo : public Component {
public:
    std::function<void(Collider*)> action;
    void OnTriggerEnter(Collider* other) override {
        if (action) action(other);
    }
    void OnCollisionEnter(const Collision& c) override {
        if (action) action(c.collider);
    }
};

TEST_F(PhysicsTest, HandlersMayDestroyDeactivateAndTeleportWhatTheyTouch) {
    auto* hole = Box("Hole", {0, 1, 0}, {1, 1, 1}, true);
    auto* cleaner = Box("Cleaner", {0, 1, 0.1f}, {1, 1, 1}, true);
    auto* miss = Box("Miss", {0, 1, -0.1f}, {1, 1, 1}, true);
    for (auto* go : {hole, cleaner, miss}) Log(go);
    hole->AddComponent<OnEnterDo>()->action = [](Collider* other) { Object::Destroy(other->gameObject()); };
    cleaner->AddComponent<OnEnterDo>()->action = [](Collider* other) { other->gameObject()->SetActive(false); };
    miss->AddComponent<OnEnterDo>()->action = [](Collider* other) {
        // Inactive by now, so attached to nothing, yet still a body that can be placed.
        EXPECT_EQ(other->attachedRigidbody(), nullptr);
        other->GetComponent<Rigidbody>()->Teleport({10, 1, 0});
    };
    Flyer(*this, "Ball", 0, 0);
    Steps(3);
    // Every zone hears the enter of that step; the exits that follow are those of a ball still alive.
    EXPECT_THAT(journal, ElementsAre("Hole:TriggerEnter:Ball", "Cleaner:TriggerEnter:Ball", "Miss:TriggerEnter:Ball"));
}

TEST_F(PhysicsTest, ASceneLoadFromAHandlerEndsTheRestOfTheMomentsSafely) {
    SceneManager::RegisterScene("Empty", [] {});
    auto* zone = Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    zone->AddComponent<OnEnterDo>()->action = [this](Collider*) { eng.LoadSceneNow("Empty"); };
    Log(zone);
    Flyer(*this, "Ball", 0, 0);
    Steps(3);
    EXPECT_TRUE(journal.empty());  // the loader ran first; nothing was left to hear the rest
    EXPECT_TRUE(eng.AllObjects().empty());
}

TEST_F(PhysicsTest, TriggersOnARigidbodyWithSolidCollidersRideWithIt) {
    auto* marker = Box("Marker", {1, 1.3f, 0}, {0.2f, 0.2f, 0.2f}, true);
    Log(marker);
    auto* cart = Flyer(*this, "Cart", -1, 2);  // its sphere passes below the marker
    auto* sensor = cart->AddComponent<BoxCollider>();
    sensor->SetIsTrigger(true);
    sensor->SetSize({0.2f, 0.2f, 0.2f});
    sensor->SetCenter({0, 0.3f, 0});
    EXPECT_EQ(sensor->attachedRigidbody(), cart->GetComponent<Rigidbody>());
    // The sensor reaches the marker when the cart is at x = 0.8, after 0.9 s.
    Steps(44);
    EXPECT_TRUE(journal.empty());
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("Marker:TriggerEnter:Cart"));
    Steps(20);
    EXPECT_THAT(journal, ElementsAre("Marker:TriggerEnter:Cart", "Marker:TriggerExit:Cart"));
    EXPECT_NEAR(cart->GetComponent<Rigidbody>()->velocity().x, 2.0f, 1e-5f);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ABodyDoesNotCollideWithItsOwnChildrensColliders) {
    Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    auto* ball = Ball("Ball", {0, 1, 0});
    Log(ball);
    auto* bumper = GameObject::Create("Bumper", ball->transform());
    bumper->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});  // inside the ball
    Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.2f, 0.01f);
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 0.01f);
    EXPECT_THAT(journal, ElementsAre("Ball:CollisionEnter:Floor"));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, JitterAtAZoneEdgeGivesOneEnterNotAFlurry) {
    auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    Log(zone);
    auto* ball = Ball("Ball", {0.7f, 0, 0});
    ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
    for (int i = 0; i < 20; ++i) {
        // Half a millimetre in, half a millimetre out.
        ball->transform()->SetPosition({i % 2 == 0 ? 0.5995f : 0.6005f, 0, 0});
        Steps(1);
    }
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerEnter:Ball"));
    ball->transform()->SetPosition({0.7f, 0, 0});
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("Zone:TriggerEnter:Ball", "Zone:TriggerExit:Ball"));
}

}  // namespace

namespace {
/// Goes away when a ball of the given name hits it.
class GoneWhenHit : public Component {
public:
    std::string by;
    void OnCollisionEnter(const Collision& c) override {
        if (c.collider->name() == by) Object::Destroy(gameObject());
    }
};
}  // namespace

TEST_F(PhysicsTest, RemovingABodyWithPredictedContactsLeavesNothingBehind) {
    // Two continuous-collision balls meet at speed; the one hit goes away at the end of that frame and the
    // other is put back at once: nothing may reach the removed body.
    Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
    GameObject* target = Ball("Target", {0, 0.1f, 2});
    GameObject* shot = Ball("Shot", {0, 0.1f, -2});
    for (GameObject* go : {target, shot})
        go->GetComponent<Rigidbody>()->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    target->AddComponent<GoneWhenHit>()->by = "Shot";
    Ref<GameObject> alive(target);
    auto* rb = shot->GetComponent<Rigidbody>();
    rb->SetVelocity({0, 0, 40});
    int steps = 0;
    while (alive && steps < 50) {
        eng.Step(kStep);
        ++steps;
    }
    ASSERT_FALSE(alive) << "the balls never met";
    rb->Teleport({0, 0.1f, -2});
    Steps(5);
    EXPECT_LT((shot->transform()->position() - Vector3(0, 0.1f, -2)).magnitude(), 0.05f);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}
