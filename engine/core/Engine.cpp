/*
 * Runs the engine's objects through their whole life, from creation through the frame loop to
 * destruction. Register enters a component into behaviours_ and into lists for single moments, and
 * Step walks those lists each frame between its hooks, routines and delayed calls. Destroying has
 * two stages: MarkDestroy only flags and queues, and ProcessDestroys later runs the callbacks and
 * frees the memory, normally at the end of a frame. Callbacks can add, destroy or reparent things
 * while a walk is under way, so the walks use snapshots of Ref, fixed counts or copied entries.
 * Guarded logs an exception from a component callback or hook, and the frame goes on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// The engine built last. Each engine remembers the one before it in previous_ and puts it back
// when destroyed, so engines can nest like a stack.
Engine* g_current = nullptr;

// create_directory returns false for a folder that already exists, so a name in use is passed over
// and another number is drawn. Other errors land in ec and also lead to the next try; only after
// 100 failures does this throw.
std::filesystem::path MakeTempDataDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("volquarin-data-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec)) return p;
    }
    throw std::runtime_error("cannot create a temporary data folder");
}
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      resources_(options_.assetsDir / "Resources"),
      mainQueue_(std::make_shared<MainThreadQueue>()),
      random_(std::make_unique<XorShiftGenerator>(0)) {
    // A non-empty tempDataDir_ is also the mark by which the destructor knows the folder is its
    // own to delete. A folder given by the caller is left in place.
    if (options_.dataDir.empty()) {
        tempDataDir_ = MakeTempDataDir();
        options_.dataDir = tempDataDir_;
    }
    std::filesystem::create_directories(options_.dataDir);
    facts_.persistentDataPath = options_.dataDir;
    facts_.version = options_.version;
    facts_.headless = options_.headless;
    previous_ = g_current;
    g_current = this;
    // The data folder must exist and options_.dataDir must be final by now, as the preference file
    // lies inside it.
    prefs_ = std::make_unique<PreferenceStore>(options_.dataDir / "prefs.json");
    if (options_.seed) {
        // The seed is unsigned and the generator takes an int, so large seeds wrap to negative
        // ones: 4294967295 becomes -1. The mapping stays one to one, so different seeds remain
        // different.
        random_->InitState(static_cast<int>(*options_.seed));
        CryptoRandom::SeedAll(*options_.seed);
    }
}

// Shutdown comes first because OnDestroy and object destructors may still use extensions and
// Engine::Current(). The slots are raw pointers into extensions_, so they are emptied before their
// owners. If Shutdown already ran, the call returns at once.
Engine::~Engine() {
    Shutdown();
    extensionSlots_.clear();
    extensions_.clear();
    if (options_.seed) CryptoRandom::SetFactory({});
    if (g_current == this) g_current = previous_;
    if (!tempDataDir_.empty()) {
        // The error_code form reports failure without throwing, which matters here: an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(tempDataDir_, ec);
    }
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// Hands the former generator back to the caller, who can keep it and restore it later. The new one
// must not be null, since random() dereferences it without a check.
std::unique_ptr<IRandomGenerator> Engine::SetRandom(std::unique_ptr<IRandomGenerator> g) {
    std::swap(g, random_);
    return g;
}

// The exception ends only f; whatever f changed before throwing stays changed. Callers therefore
// set their flags before the call, so that a failed callback is not repeated.
template <class F>
void Engine::Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

std::size_t Engine::NewExtensionSlot() {
    // One counter serves all engines, and Extension keeps its number in a static per type, so a
    // type has the same slot in every engine. It is atomic because two types may be asked for
    // first on different threads.
    static std::atomic<std::size_t> next{0};
    return next++;
}

// Objects ---------------------------------------------------------------------------------------------

GameObject* Engine::NewObject(std::string name) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    // The transform is wired up by hand and not through Register, so it is not in behaviours_ and
    // gets no frame callbacks. With isBehaviour_ false, RefreshActivation passes over it and
    // DestroyComponentNow sends it no OnDestroy.
    auto t = std::make_unique<Transform>();
    raw->transform_ = t.get();
    t->gameObject_ = raw;
    t->isBehaviour_ = false;
    t->awoken_ = true;
    raw->components_.push_back(std::move(t));
    return raw;
}

void Engine::Register(Component* c) {
    behaviours_.push_back(c);
    // Must follow the push_back, because the pass entries store the component's index in
    // behaviours_.
    AddToPasses(c, behaviours_.size() - 1);
    // While a batch is open, Awake waits until EndAwakeBatch, so that everything the batch builds
    // exists first. Outside a batch, a component on an inactive object gets no Awake here;
    // RefreshActivation delivers it once the object becomes active.
    if (awakeBatch_ > 0) {
        pendingAwake_.emplace_back(c);
        return;
    }
    if (c->gameObject_->activeInHierarchy()) Activate(c);
}

void Engine::Activate(Component* c) {
    if (c->destroyPending_) return;
    if (!c->awoken_) {
        // Set before the call, so an Awake that leads back here does not run a second time.
        c->awoken_ = true;
        Guarded([&] { c->Awake(); });
    }
    // Everything is read again after Awake, which may have disabled the component, deactivated its
    // object or destroyed it. A disabled component thus gets Awake but no OnEnable.
    if (c->enabled_ && !c->enabledState_ && c->gameObject_->activeInHierarchy() && !c->destroyPending_) {
        c->enabledState_ = true;
        Guarded([&] { c->OnEnable(); });
    }
}

void Engine::Deactivate(Component* c) {
    // enabledState_ records that OnEnable was delivered, so OnDisable comes only as its
    // counterpart. It is cleared before the call to keep a nested Deactivate from sending
    // OnDisable twice.
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    Guarded([&] { c->OnDisable(); });
}

void Engine::RefreshActivation(GameObject* root) {
    if (awakeBatch_ > 0) return;  // the batch's end settles everything
    bool active = root->activeInHierarchy();
    // Snapshot the subtree first: moments may change it.
    std::vector<Ref<GameObject>> subtree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.emplace_back(g);
        auto& ch = g->transform_->children();
        // Pushed in reverse so that they pop in sibling order: for children A and B, B goes on the
        // stack first, then A, and A's whole subtree is visited before B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (auto& ref : subtree) {
        GameObject* g = ref.get();
        if (!g) continue;
        // Held by Ref because a callback may remove components of this object, or the object
        // itself, before the loop reaches them.
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components_)
            if (c->isBehaviour_) comps.emplace_back(c.get());
        for (auto& cr : comps) {
            Component* c = cr.get();
            if (!c) continue;
            // An earlier callback may have switched this object since the walk began. If it is
            // inactive now, it is deactivated even though the root was active at the start; if it
            // became active during a deactivating walk, it is left alone here.
            if (active && g->activeInHierarchy())
                Activate(c);
            else if (!g->activeInHierarchy()) {
                Deactivate(c);
                // Routines stop when their object goes inactive. Disabling only the component does
                // not stop them, as Deactivate leaves them alone.
                KillRoutinesOf(c);
            }
        }
    }
}

void Engine::EndAwakeBatch() {
    // Batches nest, as when a scene builder instantiates a template; only the end of the outermost
    // one wakes the components.
    if (--awakeBatch_ > 0) return;
    // Taken out of the member first: an Awake below may open a batch of its own, which then fills
    // and empties a fresh list and not the one being walked.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (c && c->gameObject_->activeInHierarchy()) Activate(c);
    }
}

GameObject* Engine::FindActiveByName(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform_->parent()) out.push_back(o.get());
    return out;
}

// Only flags and queues; nothing is freed, so this can be called from any callback or while
// objects_ is being walked. The flag keeps an object from being queued twice. A null obj matches
// neither cast and is ignored.
void Engine::MarkDestroy(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
        destroyQueue_.emplace_back(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("A transform cannot be destroyed; destroy its game object instead");
            return;
        }
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
        destroyQueue_.emplace_back(c);
    }
}

// Runs the farewell callbacks but frees nothing. A component that was never awake gets no
// OnDestroy. Routines and delayed calls are stopped after the callbacks, so those that the
// callbacks themselves added are caught too.
void Engine::DestroyComponentNow(Component* c) {
    if (c->enabledState_) Deactivate(c);
    if (c->awoken_ && c->isBehaviour_) Guarded([&] { c->OnDestroy(); });
    KillRoutinesOf(c);
    // Marked and not erased, because RunInvokes may be in the middle of the list; it erases the
    // cancelled ones at its end.
    for (auto& i : invokes_)
        if (i.owner.get() == c) i.cancelled = true;
}

void Engine::ProcessDestroys() {
    const std::uint64_t removalsBefore = behaviourRemovals_;
    // Timed destroys that are due join the queue.
    if (!timedDestroys_.empty()) {
        // The list is moved out and refilled with the entries that are not due yet. With due at
        // 5.0, an entry goes back at time 4.98 and joins the destroy queue at 5.01; one whose
        // target is already gone is dropped.
        auto timed = std::move(timedDestroys_);
        timedDestroys_.clear();
        for (auto& t : timed) {
            if (!t.target) continue;
            if (t.due <= time_.time)
                MarkDestroy(t.target.get());
            else
                timedDestroys_.push_back(std::move(t));
        }
    }
    // An OnDestroy may destroy further objects. They land in the fresh destroyQueue_ and are
    // handled by another round of this loop, within the same call.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> goners;
        for (auto& ref : queue) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                if (go->freeing_) continue;  // already taken apart with an ancestor in this pass
                // The whole subtree, parents before children.
                std::vector<GameObject*> sub;
                std::vector<GameObject*> stack{go};
                while (!stack.empty()) {
                    GameObject* g = stack.back();
                    stack.pop_back();
                    g->destroyPending_ = true;
                    g->freeing_ = true;
                    sub.push_back(g);
                    auto& ch = g->transform_->children();
                    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
                }
                // Callbacks run for the whole subtree before any of it is freed, so an OnDestroy
                // can still reach the other objects of its subtree.
                for (GameObject* g : sub) {
                    std::vector<Ref<Component>> comps;
                    for (auto& c : g->components_) comps.emplace_back(c.get());
                    for (auto& cr : comps)
                        if (Component* c = cr.get()) DestroyComponentNow(c);
                }
                // Cuts the subtree off from its parent. If the parent is also in this queue, its
                // own walk then no longer finds these objects, so they enter goners only once and
                // are freed only once.
                if (Transform* p = go->transform_->parent()) p->RemoveChild(go->transform_);
                go->transform_->parent_ = nullptr;
                goners.insert(goners.end(), sub.begin(), sub.end());
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject* g = c->gameObject_;
                if (g->freeing_) continue;  // goes with its object
                DestroyComponentNow(c);
                behavioursDirty_ = true;
                // The raw pointer has to leave behaviours_ before the erase from components_
                // below, which frees the component.
                std::erase(behaviours_, c);
                ++behaviourRemovals_;
                auto& v = g->components_;
                auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
                if (it != v.end()) v.erase(it);
                ++GameObject::structureStamp_;
            }
        }
        if (!goners.empty()) {
            // Has to precede FreeObjects, since the test reads each component and its object. The
            // raised count tells a running RunPass that its entries can no longer be used.
            std::erase_if(behaviours_, [](Component* c) { return c->gameObject_->freeing_; });
            ++behaviourRemovals_;
            FreeObjects(goners);
        }
    }
    // Pass entries hold raw pointers and positions, and any removal spoils both. Comparing the
    // counter spares the rebuild when nothing was removed.
    if (behaviourRemovals_ != removalsBefore) RebuildPasses();
}

void Engine::AddToPasses(Component* c, std::size_t at) {
    if (c->moments_ & Component::kFixedUpdate) fixedPass_.push_back({c, at});
    // Every component not started yet is listed, whatever moments it handles, because Start is
    // also what sets started_, and the update passes require that flag.
    if (!c->started_) startPass_.push_back({c, at});
    if (c->moments_ & Component::kUpdate) updatePass_.push_back({c, at});
    if (c->moments_ & Component::kLateUpdate) latePass_.push_back({c, at});
}

void Engine::RebuildPasses() {
    for (auto* pass : {&fixedPass_, &startPass_, &updatePass_, &latePass_}) pass->clear();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) AddToPasses(behaviours_[i], i);
}

void Engine::FreeObjects(const std::vector<GameObject*>& goners) {
    ++GameObject::structureStamp_;
    // Out of the live list first (the others keep creation order); objects destroyed by an OnDestroy of this
    // pass stay until the next pass has run their own OnDestroy.
    std::size_t kept = 0;
    // Closes the gaps in place: with A, B, C and B being freed, A stays at 0, C moves to 1, and
    // the resize cuts the list to two.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]->freeing_) {
            (void)objects_[i].release();  // owned by the walk below
            continue;
        }
        if (i != kept) objects_[kept] = std::move(objects_[i]);
        ++kept;
    }
    objects_.resize(kept);
    // Destructors do real work (physics, audio, loaders) and may reach their parent or their siblings. The
    // goners list each subtree parents before children, so walking it backwards frees every child before its
    // parent, and each object leaves its parent's child list as it goes: a destructor finds its parent alive and
    // only live siblings under it.
    for (auto it = goners.rbegin(); it != goners.rend(); ++it) {
        // Takes back the ownership released above, so the object is deleted at the end of this
        // step.
        std::unique_ptr<GameObject> g(*it);
        if (Transform* p = g->transform_->parent()) p->RemoveChild(g->transform_);
        g.reset();
    }
}

// Routines --------------------------------------------------------------------------------------------

RoutineState::~RoutineState() {
    // The frame is destroyed here only if the sweep or Shutdown has not done so; both clear the
    // handle after destroying it, which prevents a second destroy.
    if (handle) handle.destroy();
}

bool Coroutine::running() const { return state_ && !state_->done && !state_->stopped; }

Coroutine Engine::Start(Component* owner, Routine routine) {
    // From here on this function owns the coroutine frame, so the refusal below must destroy it
    // itself. Later the RoutineState holds it.
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner->gameObject_->activeInHierarchy() || owner->destroyPending_) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner->gameObject_->name +
                        "' is inactive!");
        h.destroy();
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = Ref<Component>(owner);
    // Set before the first resume, because the body may await another Routine at once, and that
    // one is started on this owner.
    h.promise().owner = owner;
    routines_.push_back(s);
    // The body runs up to its first wait inside this call, before the caller goes on. A routine
    // without any wait is already done when its Coroutine is returned.
    ResumeRoutine(*s);
    return Coroutine(s);
}

void Engine::ResumeRoutine(RoutineState& r) {
    // Tells the sweep in RunRoutines not to destroy this frame if the routine's own code leads
    // back there while it is executing.
    r.running = true;
    // The finished wait lets go of what it held; a plain frame wait holds nothing to let go of.
    detail::WaitSpec& wait = r.handle.promise().wait;
    if (wait.condition) wait.condition = nullptr;
    if (wait.routine) wait.routine.reset();
    if (wait.async) wait.async.reset();
    wait.kind = detail::WaitSpec::Kind::None;
    r.handle.resume();
    r.running = false;
    if (r.handle.done()) {
        r.done = true;
        // The promise keeps the exception and resume() does not throw it, so it is picked up here.
        // It is cleared first so that it is logged once.
        if (auto ex = r.handle.promise().exception) {
            r.handle.promise().exception = nullptr;
            Debug::LogException(ex);
        }
    }
}

bool Engine::WaitOver(const detail::WaitSpec& w) const {
    using K = detail::WaitSpec::Kind;
    // A wait cannot end in the frame it began: one begun in frame 10 is over in frame 11 at the
    // earliest. This holds even for a wait of zero seconds or for a nested routine that finished
    // at once.
    if (time_.frameCount <= w.frame) return false;
    switch (w.kind) {
        case K::None:
        case K::NextFrame: return true;
        case K::Scaled: return time_.time >= w.until;
        case K::Real: return time_.realtime >= w.until;
        case K::Until: return w.condition();
        case K::While: return !w.condition();
        // A missing or stopped routine counts as over; otherwise the one waiting for it would hang
        // for good.
        case K::Routine: return !w.routine || w.routine->done || w.routine->stopped;
        case K::Async: return !w.async || w.async->isDone();
    }
    return true;
}

void Engine::RunRoutines() {
    // Routines started during the loop have already run to their first wait, so they are not
    // looked at until the next frame.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        // The list may grow while a routine runs; its records stay where they are until the sweep below.
        RoutineState& r = *routines_[i];
        if (r.done || r.stopped) continue;
        Component* owner = r.owner.get();
        if (!owner || owner->destroyPending_ || !owner->gameObject_->activeInHierarchy()) {
            r.stopped = true;
            continue;
        }
        bool over = false;
        // A condition may throw. Then it is logged, over stays false, and the routine keeps its
        // wait and is asked again next frame.
        Guarded([&] { over = WaitOver(r.handle.promise().wait); });
        if (over) ResumeRoutine(r);
    }
    // Frames are destroyed only here and not at the moment of stopping, because a routine can stop
    // itself while its own code is still running.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) {
        if (r->running) return false;
        if (r->done || r->stopped) {
            r->handle.destroy();
            r->handle = {};
            return true;
        }
        return false;
    });
}

void Engine::KillRoutinesOf(const Component* c) {
    // Only marks the routines. One that stops itself this way runs on to its next wait and is then
    // not resumed. Routines whose owner is gone are marked along with it.
    for (auto& r : routines_)
        if (r->owner.get() == c || !r->owner) r->stopped = true;
}

namespace {
/// Begins a wait in the routine's own record (emptied when the routine last resumed).
detail::WaitSpec& Await(Routine::promise_type& p, detail::WaitSpec::Kind kind) {
    p.wait.kind = kind;
    p.wait.frame = Time::frameCount();
    return p.wait;
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    Await(*this, detail::WaitSpec::Kind::NextFrame);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // The wait is stored as a point on the scaled clock: 1.5 seconds begun at time 2.0 end once
    // time reaches 3.5. With a time scale of 0 that clock stands still, and so does the wait.
    Await(*this, detail::WaitSpec::Kind::Scaled).until = Time::timeAsDouble() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    // Measured on the clock that Step advances by the plain dt, so this wait also ends while the
    // time scale is 0.
    Await(*this, detail::WaitSpec::Kind::Real).until = Time::realtimeSinceStartupAsDouble() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    Await(*this, detail::WaitSpec::Kind::Until).condition = std::move(w.condition);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    Await(*this, detail::WaitSpec::Kind::While).condition = std::move(w.condition);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForAsync w) {
    Await(*this, detail::WaitSpec::Kind::Async).async = std::move(w.operation);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Coroutine c) {
    Await(*this, detail::WaitSpec::Kind::Routine).routine = c.state();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine r) {
    // The nested routine starts at once on the same component and runs to its first wait. Without
    // an owner it is not started, and the empty Coroutine only delays the outer one to the next
    // frame.
    Coroutine c = owner ? owner->StartCoroutine(std::move(r)) : Coroutine{};
    return await_transform(std::move(c));
}

// Delayed calls ---------------------------------------------------------------------------------------

void Engine::AddInvoke(Component* owner, std::string_view method, float delay, float rate) {
    if (!owner->methods_.contains(method)) {
        Debug::LogError("Trying to Invoke method: " + owner->gameObject_->name + "." + std::string(method) +
                        " couldn't be called.");
        return;
    }
    // A negative delay counts as zero. With time at 10 and a delay of 2.5 the call is due at 12.5
    // on the scaled clock. The order number breaks ties and identifies the entry while the list
    // changes.
    invokes_.push_back({Ref<Component>(owner), std::string(method), time_.time + std::max(0.0f, delay), rate,
                        invokeOrder_++});
}

void Engine::RunInvokes() {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < invokes_.size(); ++i) {
        auto& e = invokes_[i];
        if (!e.cancelled && e.owner && e.due <= time_.time) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        return invokes_[a].due < invokes_[b].due ||
               (invokes_[a].due == invokes_[b].due && invokes_[a].order < invokes_[b].order);
    });
    // Entries are referenced by order number: calls may add new entries meanwhile.
    std::vector<std::uint64_t> orders;
    for (auto i : due) orders.push_back(invokes_[i].order);
    for (auto order : orders) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [order](auto& e) { return e.order == order; });
        if (it == invokes_.end() || it->cancelled || !it->owner) continue;
        Component* owner = it->owner.get();
        // Copied, because the call may add entries and so move the one this name is stored in.
        std::string method = it->method;
        if (it->rate >= 0.0f)
            it->due += std::max(it->rate, 0.0001f);
        else
            it->cancelled = true;
        Guarded([&] { owner->CallBound(method); });
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });
}

// Scenes ----------------------------------------------------------------------------------------------

void Engine::LoadSceneNow(const std::string& name) { RunLoad(name); }

void Engine::RunLoad(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        return;
    }
    // Marking the roots is enough, as children go with them; persistent roots and their subtrees
    // survive. An unknown name has already returned above, leaving the current scene as it was.
    for (auto& o : objects_) {
        GameObject* root = o.get();
        if (!root->transform_->parent() && !root->persistent_) MarkDestroy(root);
    }
    // The old scene is fully gone before the builder runs, so new objects do not meet old ones.
    ProcessDestroys();
    activeScene_ = name;
    time_.levelLoadTime = time_.time;
    // Copied so that the builder may register a scene under the same name without replacing the
    // function that is running.
    auto builder = it->second;
    BeginAwakeBatch();
    Guarded([&] { builder(); });
    EndAwakeBatch();
    Guarded([&] { sceneLoaded_.Invoke(name); });
}

// Frame driver ----------------------------------------------------------------------------------------

template <class F>
void Engine::RunPass(const std::vector<PassEntry>& pass, PassStart start, F&& f) {
    // By position, not over a copy: the lists only grow during a frame (they shrink in destroy passes). The
    // components a pass leaves out would do nothing in it.
    std::size_t from = 0;
    // While nothing is removed, only the pass's own entries are visited. If a pass has entries at
    // places 2, 5 and 7 and a removal happens during the one at 5, the walk leaves the list and
    // goes on through behaviours_ from place 6.
    if (behaviourRemovals_ == start.removals) {
        for (std::size_t k = 0; k < start.entries; ++k) {
            // Copied because f may add components and make the list reallocate, or cause it to be
            // rebuilt.
            const PassEntry e = pass[k];
            f(e.component);
            if (behaviourRemovals_ != start.removals) {
                from = e.at + 1;
                break;
            }
        }
        if (behaviourRemovals_ == start.removals) return;
    }
    // Bounded by the count from the start of the pass, which keeps out components added since, and
    // by the present size, which may have shrunk. Here f also meets components that do not handle
    // the moment.
    for (std::size_t i = from; i < start.behaviours && i < behaviours_.size(); ++i) f(behaviours_[i]);
}

template <class Fn, class... A>
void Engine::RunHooks(Hooks<Fn>& hooks, A... args) {
    ++hooksRunning_;
    // Hooks added meanwhile run from the next time on; a deque keeps the running ones where they are.
    for (std::size_t i = 0, n = hooks.size(); i < n; ++i) {
        Hook<Fn>& hook = hooks[i];
        if (!hook.removed) Guarded([&] { hook.call(args...); });
    }
    // Hooks can run nested, so only the outermost run erases. The flag does not tell which list
    // had a removal, so all three are swept.
    if (--hooksRunning_ == 0 && hooksRemoved_) {
        hooksRemoved_ = false;
        auto removed = [](const auto& h) { return h.removed; };
        std::erase_if(startHooks_, removed);
        std::erase_if(fixedHooks_, removed);
        std::erase_if(lateHooks_, removed);
    }
}

void Engine::Step(float dt) {
    if (shutDown_) return;
    if (dt < 0) dt = 0;
    auto& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime += dt;
    // With dt 0.5, a maximum of 0.1 and a time scale of 2, the scaled step is 0.2, while the
    // unscaled clocks advance by the full 0.5.
    float scaled = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = scaled;
    t.time += scaled;
    // The first frame sets the value; later ones move it a fifth of the way, so 0.02 followed by a
    // frame of 0.03 gives 0.022.
    t.smoothDeltaTime = t.frameCount == 1 ? scaled : t.smoothDeltaTime + (scaled - t.smoothDeltaTime) * 0.2f;

    RunHooks(startHooks_);

    // Fixed steps.
    fixedAccumulator_ += scaled;
    // With a fixed step of 0.02 and a scaled delta of 0.05, two steps run and 0.01 is carried to
    // the next frame. The tiny allowance keeps rounding from putting off a step that is due; the
    // second test prevents an endless loop when the step is zero.
    while (fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        // Code reading deltaTime inside a fixed step sees the fixed step's length; the frame's
        // value is put back afterwards.
        float saved = t.deltaTime;
        t.deltaTime = t.fixedDeltaTime;
        RunPass(fixedPass_, BeginPass(fixedPass_), [&](Component* c) {
            if (c->enabledState_ && !c->destroyPending_ && c->started_) Guarded([&] { c->FixedUpdate(); });
        });
        RunHooks(fixedHooks_, t.fixedDeltaTime);
        t.deltaTime = saved;
        t.inFixedStep = false;
    }

    // Runs before the start pass is measured, so components that posted work adds to active
    // objects can still start in this frame.
    mainQueue_->Drain();

    {
        // Components added by a Start wait for the next frame's updates, as those added by an Update do.
        const PassStart starts = BeginPass(startPass_), updates = BeginPass(updatePass_);
        RunPass(startPass_, starts, [&](Component* c) {
            if (!c->started_ && c->enabledState_ && !c->destroyPending_) {
                // Set before the call: a Start that throws is not tried again, and the component
                // still gets its updates.
                c->started_ = true;
                Guarded([&] { c->Start(); });
            }
        });
        RunPass(updatePass_, updates, [&](Component* c) {
            if (c->started_ && c->enabledState_ && !c->destroyPending_) Guarded([&] { c->Update(); });
        });
        // Done after both passes, since the list must not shrink while it is walked. Components
        // still inactive or disabled stay in it and wait for a later frame.
        std::erase_if(startPass_, [](const PassEntry& e) { return e.component->started_; });
    }
    RunRoutines();
    RunInvokes();
    RunPass(latePass_, BeginPass(latePass_), [&](Component* c) {
        if (c->started_ && c->enabledState_ && !c->destroyPending_) Guarded([&] { c->LateUpdate(); });
    });
    RunHooks(lateHooks_);

    ProcessDestroys();
    if (pendingScene_) {
        // Copied and cleared before loading, so that the new scene's own code can request another
        // load, which then happens at the end of the next frame.
        std::string name = *pendingScene_;
        pendingScene_.reset();
        RunLoad(name);
    }
}

void Engine::RunFor(double seconds, float dt) {
    // The small allowance saves an extra frame when the added steps round to just under the
    // target. dt must be positive, or time would not advance and the loop would not end.
    double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end && !facts_.quitRequested && !shutDown_) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& condition, double maxSeconds, float dt) {
    double end = time_.unscaledTime + maxSeconds;
    while (!condition()) {
        // Asks once more at the limit, so the result reflects the state after the last frame. A
        // condition that holds from the start returns true without running a frame.
        if (time_.unscaledTime >= end || facts_.quitRequested || shutDown_) return condition();
        Step(dt);
    }
    return true;
}

void Engine::RunRealtime(std::optional<double> maxGameSeconds, const std::function<void()>& frame) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!facts_.quitRequested && !shutDown_) {
        // Compared with the engine's total unscaled time, not with the time since this call.
        if (maxGameSeconds && time_.unscaledTime >= *maxGameSeconds) break;
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(dt);
        if (frame) frame();
        int fps = facts_.targetFrameRate > 0 ? facts_.targetFrameRate : 60;
        // Counted from the frame's start, so its work is part of the period: at 60 frames per
        // second, a frame that took 5 ms sleeps for about 11.7 ms. One that overran does not
        // sleep.
        auto next = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(next);
    }
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Raised before any callback, so quit and destroy handlers can already see it.
    facts_.isQuitting = true;
    {
        std::vector<Ref<Component>> all;
        for (Component* c : behaviours_)
            if (c->awoken_) all.emplace_back(c);
        for (auto& r : all)
            if (Component* c = r.get()) Guarded([&] { c->OnApplicationQuit(); });
    }
    // Takes every object, persistent ones included. Children are queued as well, but
    // ProcessDestroys skips those already taken apart with their parent.
    for (auto& o : objects_) MarkDestroy(o.get());
    ProcessDestroys();
    for (auto& r : routines_) {
        if (r->handle) r->handle.destroy();
        r->handle = {};
    }
    routines_.clear();
    invokes_.clear();
    // Saved after all OnDestroy calls, so preferences they set are still written.
    Guarded([&] { prefs_->Save(); });
    shutDown_ = true;
}

void Engine::SetApplicationPause(bool paused) {
    // A snapshot, since a handler may add or destroy components; only those that have received
    // OnEnable and no OnDisable are told.
    std::vector<Ref<Component>> all(behaviours_.begin(), behaviours_.end());
    for (auto& r : all)
        if (Component* c = r.get(); c && c->enabledState_) Guarded([&] { c->OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
    std::vector<Ref<Component>> all(behaviours_.begin(), behaviours_.end());
    for (auto& r : all)
        if (Component* c = r.get(); c && c->enabledState_) Guarded([&] { c->OnApplicationFocus(focused); });
}

int Engine::AddFrameStartHook(std::function<void()> hook) {
    // All three lists draw their ids from one counter, so an id is unique across them and
    // RemoveHook needs no hint about the list.
    startHooks_.push_back({nextHook_, std::move(hook)});
    return nextHook_++;
}

int Engine::AddFixedStepHook(std::function<void(float)> hook) {
    fixedHooks_.push_back({nextHook_, std::move(hook)});
    return nextHook_++;
}

int Engine::AddLateFrameHook(std::function<void()> hook) {
    lateHooks_.push_back({nextHook_, std::move(hook)});
    return nextHook_++;
}

void Engine::RemoveHook(int id) {
    auto remove = [&](auto& hooks) {
        for (auto& h : hooks)
            if (h.id == id) h.removed = true;
        // Erasing from a deque would move hooks that are being run, so during a run they are only
        // marked and RunHooks erases them later. A marked hook is not called again, even in the
        // same run. An unknown id matches nothing.
        if (hooksRunning_ == 0)
            std::erase_if(hooks, [](const auto& h) { return h.removed; });
        else
            hooksRemoved_ = true;
    };
    remove(startHooks_);
    remove(fixedHooks_);
    remove(lateHooks_);
}

// Scene manager and templates ---------------------------------------------------------------------------

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    Engine::Current().scenes_[name] = std::move(builder);
}
bool SceneManager::HasScene(const std::string& name) { return Engine::Current().scenes_.contains(name); }
// Only notes the name; Step loads it at the end of the frame, so the calling code finishes in the
// old scene. Of several requests in one frame, the last one counts.
void SceneManager::LoadScene(const std::string& name) { Engine::Current().pendingScene_ = name; }
const std::string& SceneManager::activeSceneName() { return Engine::Current().activeScene_; }
Event<const std::string&>& SceneManager::sceneLoaded() { return Engine::Current().sceneLoaded_; }

void Templates::Register(const std::string& key, Builder builder) {
    Engine::Current().templates_[key] = std::move(builder);
}
bool Templates::Has(const std::string& key) { return Engine::Current().templates_.contains(key); }

namespace {
GameObject* InstantiateAt(Engine& e, const std::string& key, std::optional<Vector3> position, Transform* parent,
                          const std::map<std::string, Templates::Builder>& templates) {
    auto it = templates.find(key);
    if (it == templates.end()) {
        Debug::LogError("No template '" + key + "'");
        return nullptr;
    }
    // Copied so that the builder may itself register templates, even under this key, while it
    // runs.
    auto builder = it->second;
    GameObject* root = nullptr;
    try {
        root = builder();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    if (root) {
        // The parent is set first, so that the position given is applied with the object already
        // in its final place in the tree.
        if (parent) root->transform()->SetParent(parent, false);
        if (position) root->transform()->SetPosition(*position);
    }
    return root;
}
}  // namespace

GameObject* Templates::Instantiate(const std::string& key, Transform* parent) {
    Engine& e = Engine::Current();
    // The batch holds back Awake until the object has its parent and position. InstantiateAt
    // catches what the builder throws, so a failing builder still reaches EndAwakeBatch and the
    // count stays balanced.
    e.BeginAwakeBatch();
    GameObject* root = InstantiateAt(e, key, std::nullopt, parent, e.templates_);
    e.EndAwakeBatch();
    return root;
}

GameObject* Templates::Instantiate(const std::string& key, Vector3 position, Transform* parent) {
    Engine& e = Engine::Current();
    e.BeginAwakeBatch();
    GameObject* root = InstantiateAt(e, key, position, parent, e.templates_);
    e.EndAwakeBatch();
    return root;
}

}  // namespace engine
