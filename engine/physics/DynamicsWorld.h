#pragma once
// Bullet's dynamics world, with the broad-phase bounds of static bodies worked out only when they can have changed.
//
// Before each collision pass Bullet works out the bounds of every object in the world and hands them to the broad
// phase. For a static body that has not moved since its last refresh the bounds come out the same, the box the
// broad phase's tree already holds for it; the refresh then changes nothing in the tree and only puts the body at
// the head of the list of recently refreshed objects. An object missing from that list for two passes is moved to
// the tree of resting objects, which changes the trees and with them the order in which pairs are found and their
// contacts solved, so simply leaving static bodies out changes every match. Here a static body is refreshed as
// before until its bounds are in the tree, then taken off those lists (onto a list of its own that the broad phase
// never empties) until it moves or leaves: the trees, the pairs and every step's results stay the same bits, and a
// pass no longer reads the static bodies at all.

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* config);
    ~DynamicsWorld() override;

    void addRigidBody(btRigidBody* body) override;
    void removeRigidBody(btRigidBody* body) override;
    /// Refreshes every object's bounds, each static one only when it moved or entered since its last refresh.
    void updateAabbs() override;
    /// Tells the world that a static body was placed anew: its bounds are refreshed in the next pass.
    void StaticBodyMoved(btCollisionObject* body);

private:
    /// What the last pass knew of the object in each place of the object list.
    struct Slot {
        const btCollisionObject* object = nullptr;
        bool parked = false;
    };
    void Park(btDbvtProxy* proxy);
    void Unpark(btDbvtProxy* proxy);

    btDbvtBroadphase* broadphase_;
    std::vector<Slot> slots_;
    /// Head of the list of parked proxies; never in a tree.
    btDbvtProxy parkedHead_;
    /// Bullet's contact margin when the parked bounds were worked out.
    btScalar parkedMargin_;
};

}  // namespace engine
