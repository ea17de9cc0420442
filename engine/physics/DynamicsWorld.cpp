#include "engine/physics/DynamicsWorld.h"

namespace engine {
namespace {

// The broad phase's proxy lists: links[0] is the one before (none at the head), links[1] the one after.
void Unlink(btDbvtProxy* p, btDbvtProxy*& head) {
    if (p->links[0])
        p->links[0]->links[1] = p->links[1];
    else
        head = p->links[1];
    if (p->links[1]) p->links[1]->links[0] = p->links[0];
}

void InsertAfter(btDbvtProxy* p, btDbvtProxy* before) {
    p->links[0] = before;
    p->links[1] = before->links[1];
    if (p->links[1]) p->links[1]->links[0] = p;
    before->links[1] = p;
}

void PushFront(btDbvtProxy* p, btDbvtProxy*& head) {
    p->links[0] = nullptr;
    p->links[1] = head;
    if (head) head->links[0] = p;
    head = p;
}

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config),
      broadphase_(broadphase),
      parkedHead_(btVector3(0, 0, 0), btVector3(0, 0, 0), nullptr, 0, 0),
      parkedMargin_(gContactBreakingThreshold) {}

DynamicsWorld::~DynamicsWorld() {
    // Bullet's own teardown takes the remaining proxies off their lists; they go back where it looks.
    while (btDbvtProxy* p = parkedHead_.links[1]) Unpark(p);
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    // A new object goes to the end of the list: whatever that place held before is gone.
    const int i = m_collisionObjects.size() - 1;
    if (i >= 0 && i < static_cast<int>(slots_.size())) slots_[i] = {};
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    // The last object takes the place of the one leaving.
    const int i = body->getWorldArrayIndex();
    btDiscreteDynamicsWorld::removeRigidBody(body);
    if (i >= 0 && i < static_cast<int>(slots_.size())) slots_[i] = {};
}

void DynamicsWorld::StaticBodyMoved(btCollisionObject* body) {
    const int i = body->getWorldArrayIndex();
    if (i >= 0 && i < static_cast<int>(slots_.size()) && slots_[i].object == body) slots_[i] = {};
}

void DynamicsWorld::updateAabbs() {
    if (parkedMargin_ != gContactBreakingThreshold) {
        // The bounds are widened by the margin: every parked box is out of date.
        for (Slot& s : slots_) s = {};
        parkedMargin_ = gContactBreakingThreshold;
    }
    const int n = m_collisionObjects.size();
    if (static_cast<int>(slots_.size()) < n) slots_.resize(static_cast<std::size_t>(n));
    // In list order, as Bullet does: the order of the refreshes shapes the tree.
    for (int i = 0; i < n; ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        Slot& s = slots_[static_cast<std::size_t>(i)];
        if (s.parked && s.object == o) continue;
        // A parked proxy refreshed here leaves the parked list for the broad phase's own, as it left its stage.
        updateSingleAabb(o);
        auto* proxy = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
        s.object = o;
        s.parked = o->isStaticObject() && proxy && proxy->stage != btDbvtBroadphase::STAGECOUNT;
        if (s.parked) Park(proxy);
    }
}

void DynamicsWorld::Park(btDbvtProxy* proxy) {
    Unlink(proxy, broadphase_->m_stageRoots[proxy->stage]);
    InsertAfter(proxy, &parkedHead_);
}

void DynamicsWorld::Unpark(btDbvtProxy* proxy) {
    Unlink(proxy, parkedHead_.links[1]);
    PushFront(proxy, broadphase_->m_stageRoots[proxy->stage]);
}

}  // namespace engine
