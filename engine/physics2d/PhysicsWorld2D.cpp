/*
 * Runs a Box2D world on the engine's fixed step and turns its contacts into component callbacks.
 * Step reads the transforms into the bodies, advances Box2D, writes the results back and then
 * dispatches the queued events. Began and Ended only update touching_ and append to pending_,
 * because the Box2D world is locked during its step and user code must be free to change it.
 * Contacts that end between steps, when a fixture or body is removed, wait in the same queue.
 * Touching answers from recorded contacts, while Overlaps and OverlapCollider test the shapes
 * where the bodies are now.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

/// Calls `call` on every enabled component of the collider's object while both sides of the pair live.
template <class F>
void Deliver(Collider2D* self, const Ref<Collider2D>& a, const Ref<Collider2D>& b, F&& call) {
    GameObject* go = self->gameObject();
    if (!go || go->destroyPending()) return;
    // A callback may add, remove or destroy components, so the loop runs over its own list of
    // references instead of the live one.
    std::vector<Ref<Component>> comps;
    comps.reserve(go->components().size());
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        // Checked again before each call, since an earlier callback may have disabled this
        // component or destroyed either side.
        if (!c || !c->isActiveAndEnabled() || !a || !b) continue;
        // An exception is logged here, so the remaining components still get their call.
        try {
            call(c);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace

class PhysicsWorld2D::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld2D* w) : w_(w) {}
    void BeginContact(b2Contact* c) override { w_->Began(c); }
    void EndContact(b2Contact* c) override { w_->Ended(c); }

private:
    PhysicsWorld2D* w_;
};

std::shared_ptr<PhysicsWorld2D> PhysicsWorld2D::Create(Engine& engine, float unitsPerMetre, Vector2 gravity) {
    auto world = std::make_shared<PhysicsWorld2D>(unitsPerMetre, gravity);
    // The hook is removed only in the destructor, so a shared pointer in it would keep the world
    // alive for as long as the hook exists.
    std::weak_ptr<PhysicsWorld2D> weak = world;
    world->engine_ = &engine;
    world->hook_ = engine.AddFixedStepHook([weak](float dt) {
        if (auto w = weak.lock()) w->Step(dt);
    });
    return world;
}

PhysicsWorld2D::PhysicsWorld2D(float unitsPerMetre, Vector2 gravity)
    : unitsPerMetre_(unitsPerMetre), listener_(std::make_unique<Listener>(this)) {
    if (!(unitsPerMetre > 0.0f)) throw std::invalid_argument("units per metre must be above zero");
    // Gravity goes in undivided, so it is in metres per second squared, unlike the velocities of
    // Body2D, which are in canvas units.
    world_ = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
    world_->SetContactListener(listener_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Compared with the current engine first, so the hook is not removed through a pointer to an
    // engine that has gone.
    if (engine_ && Engine::TryCurrent() == engine_) engine_->RemoveHook(hook_);
    // Bodies still on objects keep the world alive through their shared pointer, so none is left here.
}

Vector2 PhysicsWorld2D::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld2D::SetGravity(Vector2 g) { world_->SetGravity(b2Vec2(g.x, g.y)); }

int PhysicsWorld2D::bodyCount() const { return world_->GetBodyCount(); }

void PhysicsWorld2D::Step(float dt) {
    // Freed bodies go first, because the loops below use the references without checking them.
    std::erase_if(bodies_, [](const Ref<Body2D>& b) { return !b; });
    for (auto& b : bodies_) b->SyncIn();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Parents write their place before their children: a child written first would be carried off again by
    // its parent's move (a claw's arms under its head).
    std::vector<std::pair<int, Ref<Body2D>>> byDepth;
    byDepth.reserve(bodies_.size());
    for (auto& b : bodies_) {
        // A root has depth 0, its child 1 and its grandchild 2.
        int depth = 0;
        for (Transform* t = b->transform()->parent(); t; t = t->parent()) ++depth;
        byDepth.emplace_back(depth, b);
    }
    // Stable, so bodies of equal depth keep the order in which they are listed.
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : byDepth)
        if (b) b->SyncOut();
    // Empties pending_ before the first callback, so a contact ended by a callback is queued for
    // the next step and does not alter the list being walked.
    Dispatch(std::exchange(pending_, {}));
}

void PhysicsWorld2D::Began(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    // The lower serial comes first, so the order of callbacks does not depend on which fixture
    // Box2D calls A.
    if (b->serial_ < a->serial_) std::swap(a, b);
    Pair p{a, b, a->isTrigger() || b->isTrigger(), {}};
    // The second side's velocity less the first's: 3 for a and -2 for b gives -5.
    if (Body2D* ba = a->attachedBody(), *bb = b->attachedBody(); ba && bb)
        p.relativeVelocity = bb->velocity() - ba->velocity();
    touching_[{a->fixture_, b->fixture_}] = p;
    pending_.push_back({Kind::Enter, p});
}

void PhysicsWorld2D::Ended(b2Contact* contact) {
    // The contact's own fixtures serve as the key, because Body2D::Detach has already cleared the
    // colliders' fixture_ when the body is destroyed.
    const void* fa = contact->GetFixtureA();
    const void* fb = contact->GetFixtureB();
    auto it = touching_.find({fa, fb});
    // The key was stored in serial order, which need not be Box2D's order of A and B, so both are
    // tried.
    if (it == touching_.end()) it = touching_.find({fb, fa});
    if (it == touching_.end()) return;
    pending_.push_back({Kind::Exit, it->second});
    touching_.erase(it);
}

void PhysicsWorld2D::Dispatch(std::vector<Event> events) {
    // Exits go out before enters, each group in its own order: enter 1, exit 2, enter 3, exit 4
    // becomes exit 2, exit 4, enter 1, enter 3.
    std::stable_partition(events.begin(), events.end(), [](const Event& e) { return e.kind == Kind::Exit; });
    for (Event& e : events) {
        const Ref<Collider2D>& a = e.pair.first;
        const Ref<Collider2D>& b = e.pair.second;
        // A pair with a destroyed side is dropped, so the survivor gets no exit callback for it.
        if (!a || !b) continue;
        bool enter = e.kind == Kind::Enter;
        auto view = [&](Collider2D* self, Collider2D* other, Vector2 rel) {
            return Collision2D{other, other->attachedBody(), self, rel};
        };
        if (e.pair.trigger) {
            Deliver(a.get(), a, b, [&](Component* c) { enter ? c->OnTriggerEnter2D(b.get()) : c->OnTriggerExit2D(b.get()); });
            // The first side's callbacks may have destroyed either collider, so both are checked
            // again before the second side's turn.
            if (a && b)
                Deliver(b.get(), a, b,
                        [&](Component* c) { enter ? c->OnTriggerEnter2D(a.get()) : c->OnTriggerExit2D(a.get()); });
            continue;
        }
        Collision2D av = view(a.get(), b.get(), e.pair.relativeVelocity);
        Deliver(a.get(), a, b, [&](Component* c) { enter ? c->OnCollisionEnter2D(av) : c->OnCollisionExit2D(av); });
        if (!a || !b) continue;
        // Each side sees the other's velocity less its own, so the second gets the negated value:
        // -5 becomes 5.
        Collision2D bv = view(b.get(), a.get(), Vector2{} - e.pair.relativeVelocity);
        Deliver(b.get(), a, b, [&](Component* c) { enter ? c->OnCollisionEnter2D(bv) : c->OnCollisionExit2D(bv); });
    }
}

std::vector<Collider2D*> PhysicsWorld2D::Touching(const Collider2D& c) const {
    std::vector<std::pair<std::uint64_t, Collider2D*>> found;
    for (auto& [key, p] : touching_) {
        Collider2D* a = p.first.get();
        Collider2D* b = p.second.get();
        if (!a || !b) continue;
        if (a == &c) found.emplace_back(b->serial_, b);
        if (b == &c) found.emplace_back(a->serial_, a);
    }
    // touching_ is keyed by fixture addresses, whose order can differ between runs; sorting by
    // serial gives a repeatable result.
    std::sort(found.begin(), found.end());
    std::vector<Collider2D*> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

bool PhysicsWorld2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // Uses the recorded contacts, so a move made since the last step does not show here.
    auto others = Touching(a);
    return std::find(others.begin(), others.end(), &b) != others.end();
}

bool PhysicsWorld2D::Overlaps(const Collider2D& a, const Collider2D& b) const {
    if (!a.fixture_ || !b.fixture_) return false;
    const b2Fixture* fa = a.fixture_;
    const b2Fixture* fb = b.fixture_;
    if (!fa->GetBody()->IsEnabled() || !fb->GetBody()->IsEnabled()) return false;
    // Circles and polygons have a single child, hence index 0. The places are those of the bodies,
    // so a transform moved by code counts only after the next SyncIn.
    return b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, fa->GetBody()->GetTransform(),
                         fb->GetBody()->GetTransform());
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCollider(const Collider2D& c) const {
    std::vector<Collider2D*> found;
    const b2Fixture* fc = c.fixture_;
    if (!fc || !fc->GetBody()->IsEnabled()) return found;
    const b2Transform& tc = fc->GetBody()->GetTransform();
    b2AABB box;
    // The bounding box only narrows the search; each fixture it finds is then tested by its real
    // shape.
    fc->GetShape()->ComputeAABB(&box, tc, 0);
    struct Query : b2QueryCallback {
        const b2Fixture* self;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            // Skips the collider itself and other shapes of its body. Returning true continues the
            // query, while false would end it.
            if (f->GetBody() == self->GetBody()) return true;
            if (!b2TestOverlap(self->GetShape(), 0, f->GetShape(), 0, self->GetBody()->GetTransform(),
                               f->GetBody()->GetTransform()))
                return true;
            if (Collider2D* other = ColliderOf(f)) out->push_back(other);
            return true;
        }
    } query;
    query.self = fc;
    query.out = &found;
    world_->QueryAABB(&query, box);
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
    return found;
}

}  // namespace engine
