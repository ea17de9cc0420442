#pragma once
// The physics world of one engine, built on Bullet. Only the physics components and the Physics settings reach
// it; see Physics.h for the order in which contact moments are delivered.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Rigidbody;

class PhysicsWorld {
public:
    /// The engine's world, made (and hooked to its fixed step) on first use.
    static std::shared_ptr<PhysicsWorld> Of(Engine& engine);

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    /// Rebuilds the Bullet objects of one game object from its colliders and rigidbody in the world.
    void Refresh(GameObject* go);
    /// Ends the pairs of a collider that leaves the world; trigger exits go out after the next step.
    void ColliderLeaving(Collider* c);
    /// Drops every object that refers to a component being freed (the object itself may be half gone).
    void Forget(const Collider* c);
    void Forget(const Rigidbody* rb);
    /// Places a rigidbody's body at once and stops it.
    void Teleport(Rigidbody& rb, Vector3 position, Quaternion rotation);
    void Step(float dt);

    /// Whether two objects may touch at all (same object, layers, static against static).
    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;

private:
    struct PairKey {
        std::int64_t low, high;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairState {
        Ref<Collider> low, high;
        bool trigger = false;
    };
    enum class EventKind { TriggerExit, TriggerEnter, CollisionEnter };
    struct PendingEvent {
        EventKind kind;
        Ref<Collider> low, high;
        /// As the lower-id side sees it (collision begins only).
        Collision lowView;
    };
    class Dispatcher;
    class OverlapFilter;

    bool PairAllowed(const PhysicsBody& a, const PhysicsBody& b) const;
    void Build(GameObject* go, std::vector<Collider*> colliders, Rigidbody* rb, bool drives, bool trigger);
    void Remove(PhysicsBody& b);
    void WakeTouching(const btCollisionObject* obj);
    /// Empties every contact list that names the body, before it leaves the world.
    void ForgetContacts(const btCollisionObject* obj);
    void SyncIn(float dt);
    /// Whether a body has nothing to take from its transform or rigidbody this step.
    static bool AtRest(const PhysicsBody& b, bool changed);
    /// Hands a body what its transform and rigidbody hold (`changed`: its placement changed since they agreed).
    void SyncBody(PhysicsBody& b, bool changed, float dt, const btVector3& g);
    void SyncOut();
    std::vector<PendingEvent> ScanContacts();
    void Dispatch(std::vector<PendingEvent> events);
    void Readd();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<OverlapFilter> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    /// Bit j of entry i: layers i and j ignore each other.
    std::array<std::uint32_t, 32> ignore_{};
    /// In the order they entered the world.
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::map<PairKey, PairState> pairs_;
    std::vector<PendingEvent> pendingExits_;
    /// Per body, during a sync: whether a placement up its chain changed since the body and the transform agreed.
    std::vector<char> placementChanged_;
    /// During a sync: the bodies found not at rest, in order.
    std::vector<std::size_t> toSync_;
};

}  // namespace engine
