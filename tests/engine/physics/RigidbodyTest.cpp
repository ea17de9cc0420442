#include <cmath>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

TEST_F(PhysicsTest, BallDroppedOnBoxComesToRestOnIt) {
    Box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    auto* ball = Ball("Ball", {0.3f, 2, -0.2f}, 0.1f);
    auto* rb = ball->GetComponent<Rigidbody>();
    Steps(200);
    Vector3 p = ball->transform()->position();
    EXPECT_NEAR(p.y, 0.1f + 0.1f, 0.01f);
    EXPECT_NEAR(p.x, 0.3f, 0.01f);
    EXPECT_NEAR(p.z, -0.2f, 0.01f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

}  // namespace
