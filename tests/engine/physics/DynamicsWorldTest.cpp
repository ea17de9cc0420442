// The world that refreshes static bounds only when they can have changed against Bullet's own world: the same
// scene, stepped side by side while static bodies move, leave and arrive and balls come and go, gives the same
// poses, velocities, pairs and contacts in every step.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/DynamicsWorld.h"

namespace {

/// One Bullet world with its own parts, and the bodies put in it (in the order they were made).
struct Bench {
    explicit Bench(bool refreshOnlyMoved) {
        if (refreshOnlyMoved) {
            own = std::make_unique<engine::DynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
            world = own.get();
        } else {
            plain = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
            world = plain.get();
        }
        world->setGravity(btVector3(0, -9.81f, 0));
    }
    ~Bench() {
        for (auto& b : bodies)
            if (b->isInWorld()) world->removeRigidBody(b.get());
    }

    btRigidBody* Add(btCollisionShape* shape, btVector3 at, btScalar mass) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
        info.m_restitution = 0.3f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* b = bodies.back().get();
        if (mass > 0) {
            b->setCcdMotionThreshold(0.05f);
            b->setCcdSweptSphereRadius(0.09f);
        }
        world->addRigidBody(b);
        return b;
    }
    void MoveStatic(btRigidBody* b, btVector3 to) {
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), to));
        if (own) own->StaticBodyMoved(b);
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> plain;
    std::unique_ptr<engine::DynamicsWorld> own;
    btDiscreteDynamicsWorld* world = nullptr;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

/// Everything a step leaves behind that the next one builds on, as bytes.
std::string State(Bench& b) {
    std::string s;
    auto put = [&](const btVector3& v) { s.append(reinterpret_cast<const char*>(&v), 3 * sizeof(btScalar)); };
    for (auto& body : b.bodies) {
        if (!body->isInWorld()) continue;
        const btTransform& t = body->getWorldTransform();
        put(t.getOrigin());
        for (int r = 0; r < 3; ++r) put(t.getBasis()[r]);
        put(body->getLinearVelocity());
        put(body->getAngularVelocity());
        s += static_cast<char>(body->getActivationState());
    }
    // The pairs in the order the broad phase keeps them, and the contacts in the order they are solved.
    btBroadphasePairArray& pairs = b.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        s += std::to_string(pairs[i].m_pProxy0->m_uniqueId) + "-";
        s += std::to_string(pairs[i].m_pProxy1->m_uniqueId) + ";";
    }
    for (int i = 0; i < b.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = b.dispatcher.getManifoldByIndexInternal(i);
        s += std::to_string(m->getNumContacts()) + ",";
        for (int j = 0; j < m->getNumContacts(); ++j) put(m->getContactPoint(j).m_positionWorldOnB);
    }
    return s;
}

struct Shapes {
    btBoxShape floor{btVector3(4, 0.1f, 4)};
    btBoxShape block{btVector3(0.3f, 0.3f, 0.3f)};
    btSphereShape pin{0.15f};
    btSphereShape ball{0.1f};
};

/// Builds the same scene in both worlds and runs `script(step, bench)` before each step of each.
void SideBySide(int steps, const std::function<void(int, Bench&)>& script) {
    Shapes shapes;
    Bench plain(false), own(true);
    for (Bench* b : {&plain, &own}) {
        b->Add(&shapes.floor, {0, 0, 0}, 0);
        for (int i = 0; i < 12; ++i)
            b->Add(i % 2 ? static_cast<btCollisionShape*>(&shapes.pin) : &shapes.block,
                   {-2.0f + 0.4f * i, 0.3f, 0.25f * (i % 5) - 0.5f}, 0);
        for (int i = 0; i < 6; ++i) b->Add(&shapes.ball, {-1.5f + 0.55f * i, 1.5f + 0.2f * i, 0.1f * i}, 1);
    }
    for (int step = 0; step < steps; ++step) {
        for (Bench* b : {&plain, &own}) {
            script(step, *b);
            b->world->stepSimulation(0.02f, 0, 0.02f);
            // The engine finds contacts again after each step.
            b->world->performDiscreteCollisionDetection();
        }
        ASSERT_EQ(State(plain), State(own)) << "first differs after step " << step;
    }
}

TEST(DynamicsWorldTest, BallsFallingAmongStaticBodiesGiveTheSameStepsAsBulletsOwnWorld) {
    SideBySide(300, [](int, Bench&) {});
}

TEST(DynamicsWorldTest, StaticBodiesMovedRemovedAndAddedMidRunGiveTheSameSteps) {
    Shapes extra;
    SideBySide(400, [&](int step, Bench& b) {
        // A block slid under the falling balls, one taken away, a new one set down where balls lie, a ball
        // thrown in again: every kind of change the bounds must follow.
        if (step == 20) b.MoveStatic(b.bodies[1].get(), {-1.0f, 0.3f, 0.4f});
        if (step >= 60 && step < 90) b.MoveStatic(b.bodies[3].get(), {-1.2f + 0.02f * (step - 60), 0.35f, 0.2f});
        if (step == 120) b.world->removeRigidBody(b.bodies[5].get());
        if (step == 150) b.Add(&extra.block, {0.5f, 0.3f, 0.1f}, 0);
        if (step == 200) {
            btRigidBody* ball = b.bodies[13].get();
            b.world->removeRigidBody(ball);
            ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.2f, 2.0f, 0.0f)));
            ball->setLinearVelocity(btVector3(0.5f, 0, 0));
            b.world->addRigidBody(ball);
        }
        if (step == 250) b.MoveStatic(b.bodies[0].get(), {0, -0.05f, 0});
    });
}

TEST(DynamicsWorldTest, AMovedStaticBodyIsMetWhereItNowIs) {
    Shapes shapes;
    Bench own(true);
    own.Add(&shapes.floor, {0, 0, 0}, 0);
    btRigidBody* block = own.Add(&shapes.block, {3, 0.4f, 0}, 0);
    btRigidBody* ball = own.Add(&shapes.ball, {0, 2, 0}, 1);
    for (int i = 0; i < 5; ++i) own.world->stepSimulation(0.02f, 0, 0.02f);
    // Once its bounds are settled the block is put under the ball: the ball must land on it, not on the floor.
    own.MoveStatic(block, {0, 0.4f, 0});
    for (int i = 0; i < 150; ++i) own.world->stepSimulation(0.02f, 0, 0.02f);
    EXPECT_NEAR(ball->getWorldTransform().getOrigin().y(), 0.4f + 0.3f + 0.1f, 0.03f);
}

}  // namespace
