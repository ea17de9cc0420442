#pragma once
// A 2D physics world on Box2D, one per machine. Game code speaks canvas units (positions, sizes, velocities);
// the world divides them by `unitsPerMetre` before Box2D sees them, so bodies of a few hundred units behave
// like bodies of a few metres. Gravity is given in metres per second squared. Positions are read in the local
// space of the world's frame (a board under a scaled canvas keeps its own units), or in world space without one.
//
// Each fixed step of the engine: transforms moved by game code place their bodies, the world steps, moving
// bodies write their place back to their transforms (parents before their children, so a body under another
// moving body keeps its own place), and then the contact moments of that step go out:
//   1. every exit, then every enter, each in the order the step found them;
//   2. within one pair, the components of the collider attached first hear first, then the other side;
//   3. a pair with a sensor in it is a trigger (OnTriggerEnter2D/Exit2D), any other a collision
//      (OnCollisionEnter2D/Exit2D).
// A collider or body disabled while touching sends its exits after the next step; one destroyed sends none,
// to either side. Box2D makes no contacts between two non-dynamic bodies
// (static or kinematic); `Overlaps` tests such pairs by hand.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

class b2World;
class b2Contact;

namespace engine {

class Body2D;
class Collider2D;
class Engine;
class Transform;

class PhysicsWorld2D : public std::enable_shared_from_this<PhysicsWorld2D> {
public:
    /// A world stepped by the engine's fixed step for as long as it lives.
    static std::shared_ptr<PhysicsWorld2D> Create(Engine& engine, float unitsPerMetre = 100.0f,
                                                  Vector2 gravity = {0.0f, -9.81f});
    /// A world stepped only by explicit Step calls. The scale must be above zero.
    explicit PhysicsWorld2D(float unitsPerMetre = 100.0f, Vector2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    float unitsPerMetre() const { return unitsPerMetre_; }
    float ToMetres(float units) const { return units / unitsPerMetre_; }
    float ToUnits(float metres) const { return metres * unitsPerMetre_; }
    Vector2 gravity() const;
    void SetGravity(Vector2 metresPerSecond2);
    /// The transform whose local space (unturned) the bodies move in; none for world space.
    Transform* frame() const { return frame_.get(); }
    void SetFrame(Transform* frame) { frame_ = frame; }

    /// Advances the world by dt seconds, then sends the contact moments of the step.
    void Step(float dt);

    /// The colliders touching `c` now (the "stay" set), in the order they were attached.
    std::vector<Collider2D*> Touching(const Collider2D& c) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    /// Whether the two shapes overlap where their bodies are now, whatever the body types.
    bool Overlaps(const Collider2D& a, const Collider2D& b) const;
    /// Every enabled collider of another body whose shape overlaps `c` where the bodies are now, whatever their
    /// types (a kinematic claw against a static floor), in the order they were attached.
    std::vector<Collider2D*> OverlapCollider(const Collider2D& c) const;
    /// Number of bodies in the world.
    int bodyCount() const;

private:
    friend class Body2D;
    friend class Collider2D;
    class Listener;

    struct Pair {
        Ref<Collider2D> first, second;  // first = attached earlier
        bool trigger = false;
        /// The second's velocity less the first's when they met.
        Vector2 relativeVelocity;
    };
    enum class Kind { Exit, Enter };
    struct Event {
        Kind kind;
        Pair pair;
    };
    using Key = std::pair<const void*, const void*>;

    void Began(b2Contact* contact);
    void Ended(b2Contact* contact);
    void Dispatch(std::vector<Event> events);
    std::uint64_t NextSerial() { return ++serial_; }

    float unitsPerMetre_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Ref<Body2D>> bodies_;
    std::map<Key, Pair> touching_;
    std::vector<Event> pending_;
    std::uint64_t serial_ = 0;
    Ref<Transform> frame_;
    Engine* engine_ = nullptr;
    int hook_ = -1;
};

}  // namespace engine
