/*
 * Runs one Bullet world per engine and keeps it in agreement with the engine's objects. Refresh
 * turns an object's colliders and rigidbody into Bullet bodies, and Remove takes them out again. A
 * step copies transforms and settings into Bullet, simulates, copies the results back, detects
 * contacts at the new poses, and then compares the touching pairs with those of the step before to
 * produce events. That order matters, as each stage reads what the previous one wrote. Bullet
 * objects carry a user pointer to their PhysicsBody, through which the filters and the contact
 * scan find owners and colliders.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet multiplies the two values by default; here 0.4 and 0.6 combine to 0.5 instead of 0.24.
// The restitution version below averages in the same way.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Exact comparison on purpose: synced poses are copies of what the transform returned, so any
// difference means a change. A NaN component makes a value differ even from itself, which
// SyncBody's finite check relies on.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Build stores the PhysicsBody as the user pointer, so the cast holds for bodies made there. An
// object without one gives null, and PairAllowed then refuses the pair.
const PhysicsBody* BodyOf(const btCollisionObject* o) {
    return o ? static_cast<const PhysicsBody*>(o->getUserPointer()) : nullptr;
}

/// The collider a contact point belongs to: the shape's child index when the body holds several.
Collider* Attribute(const PhysicsBody& b, int index) {
    // A rigidbody with no usable collider still gets a body, so the list can be empty. With one
    // collider the index is ignored; with several, child i of the compound is colliders[i], and an
    // index outside the list falls back to the first.
    if (b.colliders.empty()) return nullptr;
    if (b.colliders.size() == 1) return b.colliders.front();
    if (index >= 0 && index < static_cast<int>(b.colliders.size())) return b.colliders[index];
    return b.colliders.front();
}

// Keeps an exception inside one handler: it is logged, and the remaining components and events
// still get their turn.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

/// Calls `call` on every enabled component of the collider's object (active, not being destroyed).
template <class F>
void Deliver(Collider* self, F&& call) {
    GameObject* go = self->gameObject();
    if (!go || go->destroyPending()) return;
    // The components are gathered as Refs before the first call, because a handler may add, remove
    // or destroy components while the loop runs. Each one is checked again just before its own
    // call, so a component disabled by an earlier handler is skipped.
    std::vector<Ref<Component>> comps;
    comps.reserve(go->components().size());
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Guarded([&] { call(c); });
    }
}

// Turns the low collider's view of a collision into the high collider's: the other party becomes
// low, and relative velocity and normals change sign. Contact points and separations are the same
// from both sides.
Collision Mirror(const Collision& lowView, Collider* low) {
    Collision m;
    m.collider = low;
    m.gameObject = low->gameObject();
    m.transform = low->transform();
    m.rigidbody = low->attachedRigidbody();
    m.relativeVelocity = -lowView.relativeVelocity;
    m.contacts.reserve(lowView.contacts.size());
    for (ContactPoint p : lowView.contacts) {
        p.normal = -p.normal;
        m.contacts.push_back(p);
    }
    return m;
}

}  // namespace

// Asks the pair rules again in the narrow phase, on top of Bullet's own test, so a pair already in
// the cache is still subject to them.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const PhysicsWorld* world)
        : btCollisionDispatcher(config), world_(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return world_->PairAllowed(a, b) && btCollisionDispatcher::needsCollision(a, b);
    }

private:
    const PhysicsWorld* world_;
};

// Applies the pair rules when the broadphase is about to create a pair. With a callback installed,
// Bullet uses its answer in place of the default group and mask test.
class PhysicsWorld::OverlapFilter : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const PhysicsWorld* world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world_->PairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                   static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    const PhysicsWorld* world_;
};

// World per engine ----------------------------------------------------------------------------------------

std::shared_ptr<PhysicsWorld> PhysicsWorld::Of(Engine& engine) {
    // The engine's fixed-step hook owns the world, so it lives exactly as long as the engine; the registry only
    // looks it up.
    static std::vector<std::pair<Engine*, std::weak_ptr<PhysicsWorld>>> registry;
    // Entries of finished engines go first. Otherwise a new engine allocated at the same address
    // would match the old entry and get an expired world.
    std::erase_if(registry, [](auto& e) { return e.second.expired(); });
    for (auto& [e, w] : registry)
        if (e == &engine) return w.lock();
    auto world = std::make_shared<PhysicsWorld>();
    // The hook's copy of the shared pointer is what keeps the world alive; the registry holds only
    // a weak one.
    engine.AddFixedStepHook([world](float dt) { world->Step(dt); });
    registry.emplace_back(&engine, world);
    return world;
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(config_.get(), this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<OverlapFilter>(this)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
    // These two callbacks are globals of Bullet, shared by all its worlds. Each PhysicsWorld
    // installs the same functions, so creating another one changes nothing for those that exist.
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(btVector3(0, 0, 0));  // each body gets its own gravity before each step
}

// Bodies are taken out of Bullet while the world still exists. Remove also stores the velocities
// in the rigidbodies and clears the body_ pointers that would otherwise dangle.
PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies_) Remove(*b);
    bodies_.clear();
}

// Layers ------------------------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Debug::LogError("IgnoreLayerCollision: layers must be between 0 and 31 (got " + std::to_string(a) + " and " +
                        std::to_string(b) + ")");
        return;
    }
    // Stopping here when nothing changes avoids Readd, which takes out and adds every body.
    if (GetIgnoreLayerCollision(a, b) == ignore) return;
    if (ignore) {
        // The matrix is kept symmetric, so PairAllowed can look at one side only. For layers 3 and
        // 5, bit 5 of ignore_[3] and bit 3 of ignore_[5] are set together.
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
    Readd();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (ignore_[a] >> b) & 1u;
}

void PhysicsWorld::Readd() {
    // The pair cache keeps pairs it accepted before; adding the objects again rebuilds it under the new rules.
    for (auto& b : bodies_) world_->removeRigidBody(b->body.get());
    // Adding starts only after all bodies are out, so no old pair survives. Dynamic bodies are
    // woken because a sleeping one might rest on something it now ignores.
    for (auto& b : bodies_) {
        world_->addRigidBody(b->body.get());
        if (b->dynamic) b->body->activate(true);
    }
}

bool PhysicsWorld::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    const PhysicsBody* pa = BodyOf(a);
    const PhysicsBody* pb = BodyOf(b);
    return pa && pb && PairAllowed(*pa, *pb);
}

// The rules apply in order: same object, same rigidbody, parent and child, ignored layers, then
// the kinds of body. Two objects without a rigidbody never pair. A trigger pairs with anything
// left, while solids need a dynamic side, so kinematic against static or kinematic is refused.
bool PhysicsWorld::PairAllowed(const PhysicsBody& a, const PhysicsBody& b) const {
    if (a.owner == b.owner) return false;
    if (a.rigidbody && a.rigidbody == b.rigidbody) return false;
    // A body never touches the colliders of its own object's children: they travel with it.
    if (a.drives && b.owner->transform()->IsChildOf(a.owner->transform())) return false;
    if (b.drives && a.owner->transform()->IsChildOf(b.owner->transform())) return false;
    if ((ignore_[a.layer] >> b.layer) & 1u) return false;
    if (!a.rigidbody && !b.rigidbody) return false;
    if (a.trigger || b.trigger) return true;
    return a.dynamic || b.dynamic;
}

// Building ----------------------------------------------------------------------------------------------

void PhysicsWorld::Refresh(GameObject* go) {
    for (auto& b : bodies_)
        if (b->owner == go) Remove(*b);
    std::erase_if(bodies_, [go](auto& b) { return b->owner == go; });

    Rigidbody* rb = nullptr;
    for (Rigidbody* r : go->GetComponents<Rigidbody>())
        if (r->inWorld_) {
            rb = r;
            break;
        }
    std::vector<Collider*> solids, triggers;
    for (Collider* c : go->GetComponents<Collider>()) {
        if (!c->inWorld_) continue;
        if (rb && !rb->isKinematic_ && !c->dynamicCapable()) {
            // The flag keeps the message from being logged again at each rebuild.
            if (!c->warnedStatic_) {
                c->warnedStatic_ = true;
                Debug::LogError("A mesh collider on '" + go->name +
                                "' cannot move with a dynamic rigidbody; it takes no part until the body is kinematic");
            }
            continue;
        }
        (c->isTrigger_ ? triggers : solids).push_back(c);
    }
    // Without a rigidbody each collider becomes a static body of its own. With one, the solids
    // share a single driving body and each trigger gets a follower, because Bullet's no-response
    // flag applies to a whole body and not to a single child shape.
    if (!rb) {
        for (Collider* c : solids) Build(go, {c}, nullptr, false, false);
        for (Collider* c : triggers) Build(go, {c}, nullptr, false, true);
        return;
    }
    // The rigidbody needs a driving body even without solids. Its triggers then form that body, or
    // an empty compound does when there are none, and it still moves.
    if (solids.empty()) {
        Build(go, triggers, rb, true, true);
        return;
    }
    Build(go, solids, rb, true, false);
    for (Collider* c : triggers) Build(go, {c}, rb, false, true);
}

void PhysicsWorld::Build(GameObject* go, std::vector<Collider*> colliders, Rigidbody* rb, bool drives,
                         bool trigger) {
    auto body = std::make_unique<PhysicsBody>();
    PhysicsBody& b = *body;
    Transform* t = go->transform();
    b.owner = go;
    b.transform = t;
    b.rigidbody = rb;
    b.drives = drives;
    b.dynamic = drives && !rb->isKinematic_;
    b.trigger = trigger;
    b.layer = go->layer;
    // PairAllowed uses the layer as an array index and as a shift count, so it has to lie between
    // 0 and 31.
    if (b.layer < 0 || b.layer >= 32) {
        Debug::LogError("Object '" + go->name + "' has layer " + std::to_string(b.layer) +
                        "; physics treats it as layer 0");
        b.layer = 0;
    }
    // The signed scale is kept for SyncIn to compare with, while the shapes are built from its
    // absolute value. A scale of (-2, 1, 1) gives shapes sized for (2, 1, 1).
    b.scale = t->lossyScale();
    Vector3 scale = Abs(b.scale);

    std::vector<std::pair<btCollisionShape*, Vector3>> parts;
    for (Collider* c : colliders) {
        auto s = c->MakeShape(scale);
        // A collider without a shape is left out of colliders as well as shapes, which keeps child
        // indices and collider indices in line for Attribute.
        if (!s) continue;
        parts.emplace_back(s.get(), Vector3::Scale(c->center_, scale));
        b.shapes.push_back(std::move(s));
        b.colliders.push_back(c);
    }
    if (parts.empty() && !drives) {
        for (Collider* c : colliders) c->body_ = nullptr;
        return;  // nothing to collide with (an empty mesh)
    }
    // A single centred shape can be used directly. An offset needs a compound, since a Bullet
    // shape is centred on its body: a center_ of (0, 1, 0) at scale 2 becomes a child at (0, 2,
    // 0). The compound does not own its children; shapes holds both.
    if (parts.size() == 1 && Same(parts[0].second, Vector3::zero())) {
        b.shape = parts[0].first;
    } else {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
        for (auto& [s, offset] : parts) compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(offset)), s);
        b.shape = compound.get();
        b.shapes.push_back(std::move(compound));
    }

    btScalar mass = 0;
    btVector3 inertia(0, 0, 0);
    // Other bodies keep mass 0, which Bullet takes as immovable by forces.
    if (b.dynamic) {
        mass = rb->mass_;
        b.shape->calculateLocalInertia(mass, inertia);
    }
    // This covers a kinematic rigidbody's own body and also the triggers that follow any
    // rigidbody, dynamic ones included.
    bool kinematic = rb && !b.dynamic;
    if (kinematic) b.motion = std::make_unique<KinematicMotion>();
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.motion.get(), b.shape, inertia);
    // A body has one friction and one restitution, so the first collider in the list decides for
    // all of them; a body without colliders gets the default material.
    const PhysicMaterial& m = colliders.empty() ? PhysicMaterial{} : colliders.front()->material_;
    info.m_friction = m.friction;
    info.m_restitution = m.bounciness;
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.2f;
    btTransform pose(ToBt(t->rotation()), ToBt(t->position()));
    info.m_startWorldTransform = pose;
    // Bullet's constructor takes the start pose from the motion state when there is one, so the
    // pose must be in place before the body is made.
    if (b.motion) b.motion->pose = pose;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody* rbody = b.body.get();
    rbody->setWorldTransform(pose);
    rbody->setInterpolationWorldTransform(pose);
    rbody->setUserPointer(&b);
    int flags = rbody->getCollisionFlags();
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A kinematic body must not read as static, or the world would not ask it for its pose.
    if (kinematic) flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    rbody->setCollisionFlags(flags);
    // A sleeping kinematic body would no longer be asked for its pose, so it is kept from falling
    // asleep.
    if (kinematic) rbody->setActivationState(DISABLE_DEACTIVATION);
    if (b.dynamic) {
        // Gravity is set per body in SyncBody, because useGravity_ differs between bodies; the
        // flag stops the world from putting its own value there. Bullet's damping is zero because
        // SyncBody applies the drag itself.
        rbody->setFlags(rbody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rbody->setDamping(0, 0);
        rbody->setLinearVelocity(ToBt(rb->velocity_));
        rbody->setAngularVelocity(ToBt(rb->angularVelocity_));
        if (rb->detection_ == CollisionDetectionMode::Continuous) {
            // Sizes continuous detection by the thinnest half extent. With 0.5 it starts once a
            // step moves the body more than 0.25, and sweeps a sphere of radius 0.45 that fits
            // inside the shape. The floor of 0.001 keeps flat or empty shapes from giving zero,
            // which would turn detection off.
            btVector3 lo, hi;
            b.shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 half = (hi - lo) * btScalar(0.5);
            btScalar smallest = std::max(btScalar(1e-3), std::min({half.x(), half.y(), half.z()}));
            rbody->setCcdMotionThreshold(smallest * btScalar(0.5));
            rbody->setCcdSweptSphereRadius(smallest * btScalar(0.9));
        }
    }
    b.syncedPosition = t->position();
    b.syncedRotation = t->rotation();
    // Flags, user pointer and the fields PairAllowed reads must be set by now, since adding the
    // body can already ask the overlap filter about pairs.
    world_->addRigidBody(rbody);
    if (b.dynamic) rbody->activate(true);
    // All colliders passed in are cleared first, so those that gave no shape end without a body.
    // The stored pointers stay valid when bodies_ grows, because it holds the bodies by
    // unique_ptr.
    for (Collider* c : colliders) c->body_ = nullptr;
    for (Collider* c : b.colliders) c->body_ = &b;
    if (drives) rb->body_ = &b;
    bodies_.push_back(std::move(body));
}

// Takes a body out of Bullet but leaves its emptied entry in bodies_; the callers erase it after
// their loop, so no loop is disturbed. A second call on the same entry does nothing.
void PhysicsWorld::Remove(PhysicsBody& b) {
    if (!b.body) return;
    btRigidBody* body = b.body.get();
    if (b.drives) {
        // The rigidbody's own fields take over the velocities while it has no body. A kinematic
        // body hands back zero.
        if (b.dynamic) {
            b.rigidbody->velocity_ = FromBt(body->getLinearVelocity());
            b.rigidbody->angularVelocity_ = FromBt(body->getAngularVelocity());
        } else {
            b.rigidbody->velocity_ = Vector3::zero();
            b.rigidbody->angularVelocity_ = Vector3::zero();
        }
        if (b.rigidbody->body_ == &b) b.rigidbody->body_ = nullptr;
    }
    for (Collider* c : b.colliders)
        if (c->body_ == &b) c->body_ = nullptr;
    // Neighbours are found through the contact manifolds, so they must be woken before
    // ForgetContacts empties these.
    WakeTouching(body);
    ForgetContacts(body);
    world_->removeRigidBody(body);
    b.body.reset();
}

void PhysicsWorld::ForgetContacts(const btCollisionObject* obj) {
    // The world keeps the contacts it predicted for fast bodies until its next step, even for a body removed
    // in between; emptied, nothing reads the removed body through them.
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getBody0() == obj || m->getBody1() == obj) m->clearManifold();
    }
}

// Wakes the dynamic bodies that have a contact with this one. Without it, a sleeping box would
// hang in the air after its floor was moved or removed.
void PhysicsWorld::WakeTouching(const btCollisionObject* obj) {
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* other = nullptr;
        if (m->getBody0() == obj) other = m->getBody1();
        if (m->getBody1() == obj) other = m->getBody0();
        if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

// Ends the collider's pairs at once. Trigger pairs queue an exit for the next step, while
// collision pairs vanish silently, as there is no event for their end.
void PhysicsWorld::ColliderLeaving(Collider* c) {
    std::int64_t id = c->GetInstanceID();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.low == id || it->first.high == id) {
            if (it->second.trigger)
                pendingExits_.push_back({EventKind::TriggerExit, it->second.low, it->second.high, {}});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

// A body built from several colliders goes as a whole, so the others are without a body until
// Refresh builds the object again.
void PhysicsWorld::Forget(const Collider* c) {
    for (auto& b : bodies_)
        if (std::find(b->colliders.begin(), b->colliders.end(), c) != b->colliders.end()) Remove(*b);
    std::erase_if(bodies_, [](auto& b) { return !b->body; });
}

// Followers name the same rigidbody, so they go along with its own body. Remove writes velocities
// into the rigidbody, which must therefore still be alive here.
void PhysicsWorld::Forget(const Rigidbody* rb) {
    for (auto& b : bodies_)
        if (b->rigidbody == rb) Remove(*b);
    std::erase_if(bodies_, [](auto& b) { return !b->body; });
}

void PhysicsWorld::Teleport(Rigidbody& rb, Vector3 position, Quaternion rotation) {
    Transform* t = rb.transform();
    t->SetPosition(position);
    t->SetRotation(rotation);
    rb.velocity_ = Vector3::zero();
    rb.angularVelocity_ = Vector3::zero();
    // A move still waiting would otherwise override the new position in the next step.
    rb.moveTarget_.reset();
    PhysicsBody* b = rb.body_;
    if (!b) return;
    btTransform pose(ToBt(t->rotation()), ToBt(t->position()));
    btRigidBody* body = b->body.get();
    // The neighbours come from the contacts at the old place, so they are woken before the body
    // jumps.
    WakeTouching(body);
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    // Bullet asks a kinematic body's motion state for its pose in each step; an old pose there
    // would pull the body back.
    if (b->motion) b->motion->pose = pose;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    body->clearForces();
    if (b->dynamic) body->activate(true);
    world_->updateSingleAabb(body);
    // Read back from the transform and not taken from the arguments: the next sync compares
    // exactly, and the returned value may differ slightly from the one set.
    b->syncedPosition = t->position();
    b->syncedRotation = t->rotation();
}

// Stepping ----------------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(dt > 0)) return;
    SyncIn(dt);
    // With zero substeps allowed, Bullet makes one step of exactly dt and does no time
    // accumulation of its own; the engine's fixed step already does that.
    world_->stepSimulation(dt, 0, dt);
    SyncOut();
    // Bullet finds contacts before it moves the bodies; finding them again at the new poses lets the moments
    // of this step tell where the bodies are now, not where they were.
    world_->performDiscreteCollisionDetection();
    Dispatch(ScanContacts());
}

// Tells whether SyncBody can be skipped. Dynamic bodies never qualify, as they need gravity and
// drag in each step. A non-finite synced pose does not qualify either, so a NaN placement reaches
// the check that reports it.
inline bool PhysicsWorld::AtRest(const PhysicsBody& b, bool changed) {
    // Nothing placed anew and nothing to drive: the body is still where the transform is. (The agreement stamp
    // may stay as it is: with no change since it, a later change is newer than either.)
    const Rigidbody* rb = b.drives ? b.rigidbody : nullptr;
    return !changed && !b.dynamic && !(rb && rb->moveTarget_) && Finite(b.syncedPosition) &&
           Finite(b.syncedRotation);
}

void PhysicsWorld::SyncIn(float dt) {
    // Changes the objects show only in their fields: layer and world scale. Whether a placement up each body's
    // chain changed is looked up once here and used again below, unless a body was rebuilt in between. Most
    // bodies rest where they were with nothing to drive them; the same pass notes the few that need more.
    std::vector<GameObject*> stale;
    placementChanged_.resize(bodies_.size());
    toSync_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        PhysicsBody& b = *bodies_[i];
        // A layer out of range was stored as 0 by Build and does not count as changed. An object
        // on layer 40 with a stored 0 would otherwise be rebuilt in every step.
        bool layerChanged =
            b.owner->layer != b.layer && !(b.layer == 0 && (b.owner->layer < 0 || b.owner->layer >= 32));
        const Transform* t = b.transform;
        const bool changed = t->PlacementChangedSince(b.agreedAt);
        placementChanged_[i] = changed;
        bool rescaled = changed && !Same(t->lossyScale(), b.scale);
        // Several bodies can share one owner, and Refresh rebuilds them all, so each owner is
        // listed once.
        if ((layerChanged || rescaled) && std::find(stale.begin(), stale.end(), b.owner) == stale.end())
            stale.push_back(b.owner);
        b.preStepVelocity = Vector3::zero();
        if (!AtRest(b, changed)) toSync_.push_back(i);
    }
    for (GameObject* go : stale) Refresh(go);

    const btVector3 g = ToBt(gravity_);
    // The noted indices hold only if nothing was rebuilt. Refresh erases and appends bodies, so
    // after one the whole list is looked at afresh.
    if (stale.empty()) {
        for (std::size_t i : toSync_) SyncBody(*bodies_[i], placementChanged_[i] != 0, dt, g);
        return;
    }
    for (auto& bp : bodies_) {
        PhysicsBody& b = *bp;
        const bool changed = b.transform->PlacementChangedSince(b.agreedAt);
        b.preStepVelocity = Vector3::zero();
        if (!AtRest(b, changed)) SyncBody(b, changed, dt, g);
    }
}

// Brings one body in line with its transform, or with a waiting move target, which wins when both
// changed. It must run before the simulation, which uses the gravity, velocities and motion pose
// set here.
void PhysicsWorld::SyncBody(PhysicsBody& b, bool changed, float dt, const btVector3& g) {
    Transform* t = b.transform;
    Rigidbody* rb = b.drives ? b.rigidbody : nullptr;
    btRigidBody* body = b.body.get();
    // Unchanged since the body and the transform last agreed: still where the body is.
    Vector3 pos = changed ? t->position() : b.syncedPosition;
    Quaternion rot = changed ? t->rotation() : b.syncedRotation;
    bool moved = !Same(pos, b.syncedPosition) || !Same(rot, b.syncedRotation);
    bool agrees = true;
    if (moved && (!Finite(pos) || !Finite(rot))) {
        // The stamp is not renewed in this case, so the placement is looked at again in the next
        // step. The synced pose also keeps its old value.
        Debug::LogError("Object '" + b.owner->name + "' has a non-finite placement; its body stays where it was");
        moved = false;
        agrees = false;
    }
    if (b.dynamic) {
        // A dynamic body is placed at the target directly, keeping its rotation and velocity.
        if (rb->moveTarget_) {
            btTransform to = body->getWorldTransform();
            to.setOrigin(ToBt(*rb->moveTarget_));
            body->setWorldTransform(to);
            body->setInterpolationWorldTransform(to);
            body->activate(true);
        } else if (moved) {
            btTransform pose(ToBt(rot), ToBt(pos));
            body->setWorldTransform(pose);
            body->setInterpolationWorldTransform(pose);
            body->activate(true);
        }
        body->setGravity(rb->useGravity_ ? g : btVector3(0, 0, 0));
        if (body->isActive()) {
            // Dividing instead of subtracting means drag can never reverse the motion. A speed of
            // 10 with drag 1 and dt 0.02 becomes 10 / 1.02, about 9.8; even drag 100 only divides
            // it by 3.
            body->setLinearVelocity(body->getLinearVelocity() / (1 + rb->drag_ * dt));
            body->setAngularVelocity(body->getAngularVelocity() / (1 + rb->angularDrag_ * dt));
        }
        // Taken before the solver changes it, so a collision event reports the speed of approach
        // and not what is left after the impact.
        b.preStepVelocity = FromBt(body->getLinearVelocity());
    } else if (rb && rb->moveTarget_) {
        // Only the motion state gets the target; the body stays put, so Bullet derives a velocity
        // from the difference and can push others along. Moving 0.1 in a step of 0.02 gives 5
        // units per second.
        btTransform to = body->getWorldTransform();
        to.setOrigin(ToBt(*rb->moveTarget_));
        b.motion->pose = to;
        b.preStepVelocity = (*rb->moveTarget_ - FromBt(body->getWorldTransform().getOrigin())) / dt;
    } else if (moved) {
        btTransform pose(ToBt(rot), ToBt(pos));
        WakeTouching(body);
        // Setting both transforms makes this a jump without velocity, unlike the move target
        // above.
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        if (b.motion) b.motion->pose = pose;
        if (!b.rigidbody) world_->StaticBodyMoved(body);
    }
    if (moved) {
        b.syncedPosition = pos;
        b.syncedRotation = rot;
    }
    if (agrees) b.agreedAt = Transform::PlacementStamp();
}

void PhysicsWorld::SyncOut() {
    for (auto& bp : bodies_) {
        PhysicsBody& b = *bp;
        if (!b.drives) continue;
        Rigidbody* rb = b.rigidbody;
        // Without a move target a kinematic body is not written back, since its transform is the
        // one that leads.
        if (b.dynamic || rb->moveTarget_) {
            const btTransform& pose = b.body->getWorldTransform();
            Transform* t = b.owner->transform();
            t->SetPosition(FromBt(pose.getOrigin()));
            t->SetRotation(FromBt(pose.getRotation()));
            b.syncedPosition = t->position();
            b.syncedRotation = t->rotation();
            // Taken after the writes above, so that they do not look like an outside change in the
            // next step.
            b.agreedAt = Transform::PlacementStamp();
        }
        // A move target serves for one step only.
        rb->moveTarget_.reset();
    }
    // Triggers that ride on a body take its new pose.
    for (auto& bp : bodies_) {
        PhysicsBody& b = *bp;
        if (b.drives || !b.rigidbody) continue;
        Transform* t = b.owner->transform();
        if (!t->PlacementChangedSince(b.agreedAt)) continue;
        Vector3 pos = t->position();
        Quaternion rot = t->rotation();
        b.agreedAt = Transform::PlacementStamp();
        if (Same(pos, b.syncedPosition) && Same(rot, b.syncedRotation)) continue;
        btTransform pose(ToBt(rot), ToBt(pos));
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.motion->pose = pose;
        b.syncedPosition = pos;
        b.syncedRotation = rot;
    }
}

// Contacts ----------------------------------------------------------------------------------------------

std::vector<PhysicsWorld::PendingEvent> PhysicsWorld::ScanContacts() {
    struct Found {
        Collider* low = nullptr;
        Collider* high = nullptr;
        bool trigger = false;
        bool touching = false;
        Collision lowView;
    };
    std::map<PairKey, Found> found;
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // Bullet can keep a manifold for bodies whose bounds overlap without touching; such a
        // manifold has no points.
        if (m->getNumContacts() == 0) continue;
        const PhysicsBody* b0 = BodyOf(m->getBody0());
        const PhysicsBody* b1 = BodyOf(m->getBody1());
        if (!b0 || !b1 || !PairAllowed(*b0, *b1)) continue;
        bool trigger = b0->trigger || b1->trigger;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* c0 = Attribute(*b0, p.m_index0);
            Collider* c1 = Attribute(*b1, p.m_index1);
            if (!c0 || !c1) continue;
            // Bullet's body order is arbitrary, so pairs are keyed by instance id. If body 0 has
            // collider 7 and body 1 has collider 4, the key is (4, 7) and swap is true.
            bool swap = c1->GetInstanceID() < c0->GetInstanceID();
            PairKey key{std::min(c0->GetInstanceID(), c1->GetInstanceID()),
                        std::max(c0->GetInstanceID(), c1->GetInstanceID())};
            Found& f = found[key];
            // Several points, even from different manifolds, can belong to one pair; the first
            // sets the shared fields and the later ones add only their contact.
            if (!f.low) {
                f.low = swap ? c1 : c0;
                f.high = swap ? c0 : c1;
                f.trigger = trigger;
                const PhysicsBody& lowBody = swap ? *b1 : *b0;
                const PhysicsBody& highBody = swap ? *b0 : *b1;
                f.lowView.relativeVelocity = lowBody.preStepVelocity - highBody.preStepVelocity;
            }
            // Bullet also reports points with a small gap. Those count if they carried an impulse,
            // which means that solids met during the step and have already parted.
            if (p.getDistance() <= 0 || (!trigger && p.getAppliedImpulse() > 0)) f.touching = true;
            // The normal on body 1 points towards body 0.
            Vector3 normal = FromBt(p.m_normalWorldOnB);
            // After this the normal points towards the low collider, whichever body it came from.
            if (swap) normal = -normal;
            Vector3 point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
            f.lowView.contacts.push_back({point, normal, static_cast<float>(p.getDistance())});
        }
    }

    std::map<PairKey, PairState> now;
    for (auto& [key, f] : found) {
        auto prev = pairs_.find(key);
        // Starting a pair takes a touch, but any remaining contact point keeps it going. A gap
        // that opens and closes by a hair therefore does not cause repeated events. A pair that
        // switches between trigger and solid counts as new.
        bool kept = prev != pairs_.end() && prev->second.trigger == f.trigger;
        if (f.touching || kept) now[key] = PairState{Ref<Collider>(f.low), Ref<Collider>(f.high), f.trigger};
    }

    std::vector<PendingEvent> exits, enters, collisions;
    for (auto& [key, s] : pairs_) {
        auto it = now.find(key);
        // Only trigger pairs report their end; collision pairs are dropped without an event.
        if ((it == now.end() || it->second.trigger != s.trigger) && s.trigger)
            exits.push_back({EventKind::TriggerExit, s.low, s.high, {}});
    }
    for (auto& [key, s] : now) {
        auto prev = pairs_.find(key);
        if (prev != pairs_.end() && prev->second.trigger == s.trigger) continue;
        if (s.trigger) {
            enters.push_back({EventKind::TriggerEnter, s.low, s.high, {}});
        } else {
            Found& f = found[key];
            Collision& v = f.lowView;
            v.collider = f.high;
            v.gameObject = f.high->gameObject();
            v.transform = f.high->transform();
            v.rigidbody = f.high->attachedRigidbody();
            collisions.push_back({EventKind::CollisionEnter, s.low, s.high, std::move(v)});
        }
    }
    // The new state is in place before any handler runs, so a collider that leaves during dispatch
    // is looked up among the current pairs and its exit waits for the next step.
    pairs_ = std::move(now);

    // Exits queued between steps come first, followed by this step's exits, enters and collisions.
    std::vector<PendingEvent> events = std::move(pendingExits_);
    pendingExits_.clear();
    for (auto* group : {&exits, &enters, &collisions})
        for (auto& e : *group) events.push_back(std::move(e));
    return events;
}

void PhysicsWorld::Dispatch(std::vector<PendingEvent> events) {
    for (PendingEvent& e : events) {
        Collider* low = e.low.get();
        Collider* high = e.high.get();
        if (!low || !high) continue;
        switch (e.kind) {
            // A scene load inside a handler can free either side, so each call checks both again.
            case EventKind::TriggerExit:
                Deliver(low, [&](Component* c) {
                    if (Collider* h = e.high.get(); h && e.low) c->OnTriggerExit(h);
                });
                // The low side's handlers may have destroyed either collider, so both are checked
                // again before the high pointer is used.
                if (e.high && e.low) Deliver(high, [&](Component* c) {
                    if (Collider* l = e.low.get(); l && e.high) c->OnTriggerExit(l);
                });
                break;
            case EventKind::TriggerEnter:
                Deliver(low, [&](Component* c) {
                    if (Collider* h = e.high.get(); h && e.low) c->OnTriggerEnter(h);
                });
                if (e.high && e.low) Deliver(high, [&](Component* c) {
                    if (Collider* l = e.low.get(); l && e.high) c->OnTriggerEnter(l);
                });
                break;
            case EventKind::CollisionEnter: {
                // Built before any handler runs, because it reads the low collider, which a
                // handler could destroy.
                Collision highView = Mirror(e.lowView, low);
                Deliver(low, [&](Component* c) {
                    if (e.high && e.low) c->OnCollisionEnter(e.lowView);
                });
                if (e.high && e.low) Deliver(high, [&](Component* c) {
                    if (e.high && e.low) c->OnCollisionEnter(highView);
                });
                break;
            }
        }
    }
}

}  // namespace engine
