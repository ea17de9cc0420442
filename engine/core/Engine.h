#pragma once
// The engine instance: owns every object, runs the frame loop on a virtual or the wall clock.
//
// Frame order (Step):
//   1. time advances (scaled delta = delta * timeScale, capped at maximumDeltaTime), then the frame-start
//      hooks (input sampling)
//   2. fixed steps: FixedUpdate on every active component, then the fixed-step hooks (physics, contacts)
//   3. work posted to the main thread
//   4. Start for components not yet started, then Update
//   5. routines whose wait has ended
//   6. delayed calls that are due
//   7. LateUpdate, then the late-frame hooks (drawing, sound)
//   8. end of frame: destroys, then a requested scene load

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

struct EngineOptions {
    /// Data folder; a fresh temporary folder when empty.
    std::filesystem::path dataDir{};
    std::filesystem::path assetsDir = VQ_ASSETS_DIR;
    bool headless = true;
    /// Seeds the engine generator and every cryptographic source.
    std::optional<std::uint32_t> seed{};
    std::string version = "1.0.0";
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; throws when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    // Frame driver ----------------------------------------------------------------------------------------
    /// Runs one frame that lasted dt seconds of unscaled time.
    void Step(float dt);
    /// Runs frames of dt until `seconds` of unscaled time have passed (or a quit).
    void RunFor(double seconds, float dt = 1.0f / 60.0f);
    /// Runs frames until the condition holds; false when maxSeconds passed first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds, float dt = 1.0f / 60.0f);
    /// Runs on the wall clock at the target frame rate until a quit, or until maxGameSeconds of game time
    /// (when given). `frame` runs after each frame (the window pumps its events there).
    void RunRealtime(std::optional<double> maxGameSeconds, const std::function<void()>& frame = {});
    /// Loads a scene at once (the first scene of a run).
    void LoadSceneNow(const std::string& name);
    /// Delivers quit to every component, then destroys every object. Runs once.
    void Shutdown();
    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);

    // Hooks of the engine's own subsystems -------------------------------------------------------------
    /// Runs at the start of every frame, right after time advanced.
    int AddFrameStartHook(std::function<void()> hook);
    int AddFixedStepHook(std::function<void(float)> hook);
    int AddLateFrameHook(std::function<void()> hook);
    void RemoveHook(int id);

    TimeState& time() { return time_; }
    /// The seed of a seeded run.
    std::optional<std::uint32_t> seed() const { return options_.seed; }
    ApplicationFacts& facts() { return facts_; }
    PreferenceStore& prefs() { return *prefs_; }
    ResourceCache& resources() { return resources_; }
    const std::shared_ptr<MainThreadQueue>& mainQueue() const { return mainQueue_; }
    IRandomGenerator& random() { return *random_; }
    std::unique_ptr<IRandomGenerator> SetRandom(std::unique_ptr<IRandomGenerator> g);

    /// Every live object, in creation order.
    std::vector<GameObject*> AllObjects() const;
    std::vector<GameObject*> RootObjects() const;
    const std::string& activeSceneName() const { return activeScene_; }
    Event<const std::string&>& sceneLoaded() { return sceneLoaded_; }

    template <class T>
    T* FindFirstActive() const {
        for (auto& o : objects_) {
            if (!o->activeInHierarchy()) continue;
            if (auto* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllActive() const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!o->activeInHierarchy()) continue;
            for (auto* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }
    GameObject* FindActiveByName(std::string_view name) const;

    /// Per-engine state of an engine subsystem (asset loader, physics world, ...), made on first use and
    /// destroyed with the engine, after shutdown. Found again by a number of its own, not a search.
    template <class T>
    T& Extension() {
        static const std::size_t slot = NewExtensionSlot();
        if (slot < extensionSlots_.size() && extensionSlots_[slot]) return *static_cast<T*>(extensionSlots_[slot]);
        auto& owned = extensions_[std::type_index(typeid(T))];
        if (!owned) owned = std::make_shared<T>(*this);
        if (slot >= extensionSlots_.size()) extensionSlots_.resize(slot + 1, nullptr);
        extensionSlots_[slot] = owned.get();
        return *std::static_pointer_cast<T>(owned);
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Object;
    friend class Transform;
    friend class SceneManager;
    friend class Templates;
    friend struct Routine::promise_type;

    struct InvokeEntry {
        Ref<Component> owner;
        std::string method;
        double due;
        float rate;  ///< < 0: once
        std::uint64_t order;
        bool cancelled = false;
    };
    struct TimedDestroy {
        double due;
        Ref<Object> target;
    };
    /// A hook of one moment. Hooks are kept where they are while they run (a hook may add or remove hooks);
    /// a removed one is only marked until no hook runs.
    template <class Fn>
    struct Hook {
        int id;
        Fn call;
        bool removed = false;
    };
    template <class Fn>
    using Hooks = std::deque<Hook<Fn>>;

    // Object registry and lifecycle.
    GameObject* NewObject(std::string name);
    void Register(Component* c);
    void RefreshActivation(GameObject* root);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void MarkDestroy(Object* obj);
    void ProcessDestroys();
    /// Frees the objects taken apart in one destroy pass, children before parents.
    void FreeObjects(const std::vector<GameObject*>& goners);
    void DestroyComponentNow(Component* c);
    void KillRoutinesOf(const Component* c);
    void KillRoutinesOfSubtree(GameObject* go);
    void BeginAwakeBatch() { ++awakeBatch_; }
    void EndAwakeBatch();
    void RunLoad(const std::string& name);

    // The frame's passes over the behaviours there were when the pass began (added ones wait a frame). Each
    // pass walks a list of its own, the behaviours (in their order) whose class handles its moment, or for
    // starts the ones not started yet: the others would do nothing in it. Once behaviours are removed while a
    // pass is under way, it goes on by position over the whole list from where it stands.
    struct PassEntry {
        Component* component;
        /// Its place in `behaviours_`.
        std::size_t at;
    };
    struct PassStart {
        std::size_t entries, behaviours;
        std::uint64_t removals;
    };
    PassStart BeginPass(const std::vector<PassEntry>& pass) const {
        return {pass.size(), behaviours_.size(), behaviourRemovals_};
    }
    template <class F>
    void RunPass(const std::vector<PassEntry>& pass, PassStart start, F&& f);
    void AddToPasses(Component* c, std::size_t at);
    /// Makes the pass lists again from `behaviours_`, after removals.
    void RebuildPasses();
    template <class Fn, class... A>
    void RunHooks(Hooks<Fn>& hooks, A... args);
    static std::size_t NewExtensionSlot();

    // Routines and delayed calls.
    Coroutine Start(Component* owner, Routine routine);
    void ResumeRoutine(RoutineState& r);
    bool WaitOver(const detail::WaitSpec& w) const;
    void RunRoutines();
    void RunInvokes();
    void AddInvoke(Component* owner, std::string_view method, float delay, float rate);

    template <class F>
    void Guarded(F&& f);

    EngineOptions options_;
    TimeState time_;
    ApplicationFacts facts_;
    std::unique_ptr<PreferenceStore> prefs_;
    ResourceCache resources_;
    std::shared_ptr<MainThreadQueue> mainQueue_;
    std::unique_ptr<IRandomGenerator> random_;
    std::filesystem::path tempDataDir_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;
    bool behavioursDirty_ = false;
    std::vector<PassEntry> fixedPass_, startPass_, updatePass_, latePass_;
    std::uint64_t behaviourRemovals_ = 0;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::uint64_t invokeOrder_ = 0;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<Object>> destroyQueue_;
    int awakeBatch_ = 0;
    std::vector<Ref<Component>> pendingAwake_;

    std::map<std::type_index, std::shared_ptr<void>> extensions_;
    std::vector<void*> extensionSlots_;  ///< the extensions by their numbers, for finding them
    std::map<std::string, SceneManager::Builder> scenes_;
    std::map<std::string, Templates::Builder> templates_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    Event<const std::string&> sceneLoaded_;

    Hooks<std::function<void()>> startHooks_;
    Hooks<std::function<void(float)>> fixedHooks_;
    Hooks<std::function<void()>> lateHooks_;
    int nextHook_ = 1;
    int hooksRunning_ = 0;
    bool hooksRemoved_ = false;
    double fixedAccumulator_ = 0;
    bool shutDown_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
