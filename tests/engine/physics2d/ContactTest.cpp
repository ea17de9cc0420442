/*
 * Builds small 2D scenes, steps them and checks which contact messages the objects receive and in
 * what order. The fixture gives its objects logs that all write into the shared events list, so
 * one comparison covers both sides of a pair and the order between pairs. Creation order therefore
 * matters here. The tests also ask the world directly which shapes touch or overlap, and some
 * clear events between phases so the next comparison holds new messages only.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/Physics2DFixture.h"

using engine::BodyType2D;

namespace {

using Physics2DContacts = Physics2DTest;

TEST_F(Physics2DContacts, SensorSeesEnterOnceThenExitAndTheStaySetInBetween) {
    auto* slot = Box("Slot", {0, 0}, {100, 40}, BodyType2D::Static, true);
    auto* coin = Circle("Coin", {0, 120}, 10);
    Box("Floor", {0, -200}, {1000, 20});
    bool sawInside = false;
    // The coin drops 300 units to rest at y -180, which takes about 0.8 s or 40 of these 200
    // steps, so it has long landed when the loop ends.
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        if (world->IsTouching(*Col(slot), *Col(coin))) {
            sawInside = true;
            EXPECT_EQ(world->Touching(*Col(slot)), (std::vector<engine::Collider2D*>{Col(coin)}));
        }
    }
    // Without this, the check inside the loop could pass by never running.
    EXPECT_TRUE(sawInside);
    EXPECT_TRUE(world->Touching(*Col(slot)).empty());
    // In each pair the side attached first hears first (slot, coin, floor); the sensor lets the coin through.
    EXPECT_EQ(events, (std::vector<std::string>{"Slot:TriggerEnter:Coin", "Coin:TriggerEnter:Slot",
                                                "Slot:TriggerExit:Coin", "Coin:TriggerExit:Slot",
                                                "Coin:CollisionEnter:Floor", "Floor:CollisionEnter:Coin"}));
}

TEST_F(Physics2DContacts, MomentsGoOutAfterTheStepExitsBeforeEnters) {
    auto* a = Box("A", {0, 0}, {40, 40}, BodyType2D::Static, true);
    auto* b = Box("B", {300, 0}, {40, 40}, BodyType2D::Static, true);
    auto* probe = Circle("Probe", {0, 0}, 5);
    Bod(probe)->SetGravityScale(0.0f);
    Steps(1);
    ASSERT_EQ(events, (std::vector<std::string>{"A:TriggerEnter:Probe", "Probe:TriggerEnter:A"}));
    events.clear();
    // One step leaves A and enters B: the exit goes out first.
    probe->transform()->SetPosition({300, 0, 0});
    Steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"A:TriggerExit:Probe", "Probe:TriggerExit:A",
                                                "B:TriggerEnter:Probe", "Probe:TriggerEnter:B"}));
    EXPECT_TRUE(world->Touching(*Col(a)).empty());
    EXPECT_EQ(world->Touching(*Col(b)).size(), 1u);
}

TEST_F(Physics2DContacts, CollisionCarriesBothSidesAndTheMeetingSpeed) {
    Box("Floor", {0, 0}, {1000, 20});
    auto* ball = Circle("Ball", {0, 100}, 10);
    Steps(60);
    auto& seen = ball->GetComponent<ContactLog2D>()->collisions;
    ASSERT_EQ(seen.size(), 1u);
    // In the ball's own log otherCollider is the ball itself and collider is what it hit.
    EXPECT_EQ(seen[0].otherCollider, Col(ball));
    EXPECT_EQ(seen[0].collider->name(), "Floor");
    EXPECT_EQ(seen[0].body->type(), BodyType2D::Static);
    // After falling 80 units at 981 units/s^2 the ball lands at about 396 units/s, so the bound
    // checks both sign and unit: in metres the value would be near 4.
    EXPECT_GT(seen[0].relativeVelocity.y, 100.0f);  // the floor comes up at the falling ball
}

TEST_F(Physics2DContacts, NonDynamicPairsMakeNoContactsButOverlapsSeesThem) {
    auto* claw = Box("Claw", {0, 0}, {40, 40}, BodyType2D::Kinematic);
    auto* floor = Box("Floor", {0, -100}, {400, 20});
    Bod(claw)->SetVelocity({0, -200});
    // 20 steps of 0.02 s at -200 units/s bring the claw to y -80, so its lower edge at -100 is 10
    // units below the floor's top at -90.
    Steps(20);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(world->Overlaps(*Col(claw), *Col(floor)));
    claw->transform()->SetPosition({0, 200, 0});
    Bod(claw)->SetVelocity({0, 0});
    Steps(1);
    EXPECT_FALSE(world->Overlaps(*Col(claw), *Col(floor)));
}

TEST_F(Physics2DContacts, OverlapColliderFindsEveryOtherBodysShapeWhateverTheTypes) {
    // A kinematic probe reaching into a static floor, a kinematic post, a dynamic ball and a static sensor; a
    // disabled body, a second shape of the probe's own body and a shape out of reach are not reported.
    auto* floor = Box("Floor", {0, -60}, {400, 20});
    auto* post = Box("Post", {40, 0}, {20, 200}, BodyType2D::Kinematic);
    auto* ball = Circle("Ball", {-40, 0}, 15);
    auto* zone = Box("Zone", {0, 0}, {10, 10}, BodyType2D::Static, true);
    auto* off = Box("Off", {0, 30}, {20, 20});
    Box("Far", {0, 500}, {20, 20});
    auto* probe = Box("Probe", {0, 0}, {100, 110}, BodyType2D::Kinematic, true);
    auto* own = probe->AddComponent<engine::Collider2D>();
    own->SetBox({10, 10}, {0, 40});
    Bod(ball)->SetGravityScale(0.0f);
    off->SetActive(false);
    Steps(1);
    // The probe covers y -55 to 55 and so dips 5 units into the floor, whose top is at -50.
    // Comparing vectors also fixes the order, which here is that of creation.
    EXPECT_EQ(world->OverlapCollider(*Col(probe)),
              (std::vector<engine::Collider2D*>{Col(floor), Col(post), Col(ball), Col(zone)}));
    probe->transform()->SetPosition({0, 300, 0});
    Steps(1);
    EXPECT_TRUE(world->OverlapCollider(*Col(probe)).empty());
    probe->SetActive(false);
    Steps(1);
    EXPECT_TRUE(world->OverlapCollider(*Col(probe)).empty());
}

TEST_F(Physics2DContacts, DisabledColliderSendsItsExitsDestroyedOneSendsNone) {
    auto* zone = Box("Zone", {0, 0}, {100, 100}, BodyType2D::Static, true);
    // The circles' edges are 30 units apart, so they do not collide with each other and add
    // messages of their own.
    auto* a = Circle("A", {-20, 0}, 5);
    auto* b = Circle("B", {20, 0}, 5);
    Bod(a)->SetGravityScale(0.0f);
    Bod(b)->SetGravityScale(0.0f);
    Steps(1);
    ASSERT_EQ(world->Touching(*Col(zone)).size(), 2u);
    events.clear();
    Col(a)->SetEnabled(false);
    engine::Object::Destroy(b);
    Steps(2);
    // B is absent from both sides: the zone gets no exit for its destroyed partner either.
    EXPECT_EQ(events, (std::vector<std::string>{"Zone:TriggerExit:A", "A:TriggerExit:Zone"}));
    EXPECT_TRUE(world->Touching(*Col(zone)).empty());
    events.clear();
    // Enabling a collider that already lies inside the zone counts as a fresh entry.
    Col(a)->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Zone:TriggerEnter:A", "A:TriggerEnter:Zone"}));
}

TEST_F(Physics2DContacts, HandlerThatDestroysItsPartnerStopsTheRestOfThatPair) {
    struct Eater : engine::Component {
        // Destroys the partner in the middle of the pair's delivery, after the mouth's log has its
        // message and before the crumb gets its own.
        void OnTriggerEnter2D(engine::Collider2D* other) override { engine::Object::Destroy(other->gameObject()); }
    };
    auto* mouth = Box("Mouth", {0, 0}, {100, 100}, BodyType2D::Static, true);
    mouth->AddComponent<Eater>();
    Circle("Crumb", {0, 0}, 5);
    Steps(2);
    // The mouth's log heard the enter; the eaten crumb heard nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"Mouth:TriggerEnter:Crumb"}));
    EXPECT_TRUE(world->Touching(*Col(mouth)).empty());
}

}  // namespace
