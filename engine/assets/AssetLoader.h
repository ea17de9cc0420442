#pragma once
// The asynchronous asset loader by key: a load returns a handle at once and completes in a later frame
// (success with the asset, or failure); every handle is released explicitly. Keys come from a catalogue that
// scene and asset code fill; instances of templates can be loaded the same way.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

/// The shared state of one load.
class AssetRequest : public AsyncOperation {
public:
    bool isDone() const override { return status != AsyncOperationStatus::None || released; }
    std::string key;
    std::type_index type = typeid(void);
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::shared_ptr<void> asset;
    Ref<GameObject> instance;      ///< for instance loads
    Transform* instanceParent = nullptr;
    Ref<Transform> parentRef;
    bool isInstance = false;
    bool released = false;
    double readyAt = 0;            ///< game time at which the load may complete
    std::string error;
    Event<> completed;
};

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetRequest> r) : req_(std::move(r)) {}

    bool IsValid() const { return req_ && !req_->released; }
    bool IsDone() const { return req_ && req_->isDone(); }
    AsyncOperationStatus Status() const { return req_ ? req_->status : AsyncOperationStatus::None; }
    /// The loaded asset; none while pending, after a failure or after release.
    T* Result() const {
        if (!IsValid() || req_->status != AsyncOperationStatus::Succeeded) return nullptr;
        return static_cast<T*>(req_->asset.get());
    }
    const std::string& key() const { return req_->key; }
    /// Runs fn when the load ends (at once when it has already ended).
    void OnCompleted(std::function<void()> fn) const {
        if (!req_) return;
        if (req_->isDone())
            fn();
        else
            req_->completed.Add(std::move(fn));
    }
    /// Awaitable in routines: `co_await handle.operation();`
    std::shared_ptr<AsyncOperation> operation() const { return req_; }
    const std::shared_ptr<AssetRequest>& request() const { return req_; }
    bool operator==(const AssetHandle& o) const { return req_ == o.req_; }

private:
    std::shared_ptr<AssetRequest> req_;
};

/// Handle of an instantiated template.
using InstanceHandle = AssetHandle<GameObject>;

/// Per-engine loader state (an engine extension).
class AssetSystem {
public:
    explicit AssetSystem(Engine& engine);
    ~AssetSystem();

    using Factory = std::function<std::shared_ptr<void>()>;
    void Register(const std::string& key, std::type_index type, Factory factory);
    std::shared_ptr<AssetRequest> Load(const std::string& key, std::type_index type);
    std::shared_ptr<AssetRequest> Instantiate(const std::string& key, Transform* parent);
    void Release(const std::shared_ptr<AssetRequest>& r);

    /// Seconds of game time a load takes (0: it completes in the next frame).
    double latency = 0;
    /// Keys whose loads fail (tests).
    std::vector<std::string> failingKeys;
    /// Live (loaded, unreleased) assets by key, for tests and diagnostics.
    int LiveCount(const std::string& key) const;

private:
    void Pump();
    struct Entry {
        std::type_index type = typeid(void);
        Factory factory;
    };
    Engine& engine_;
    int hook_ = 0;
    std::map<std::string, Entry> catalog_;
    std::vector<std::shared_ptr<AssetRequest>> pending_;
    struct Cached {
        std::weak_ptr<void> asset;
        int refs = 0;
    };
    std::map<std::pair<std::string, std::type_index>, Cached> cache_;
};

class Assets {
public:
    /// Adds a catalogue entry: loads of `key` as T make the asset with `factory`.
    template <class T>
    static void Register(const std::string& key, std::function<std::shared_ptr<T>()> factory) {
        System().Register(key, typeid(T), [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); });
    }
    template <class T>
    static AssetHandle<T> LoadAssetAsync(const std::string& key) {
        return AssetHandle<T>(System().Load(key, typeid(T)));
    }
    /// Builds the template registered under key in a later frame, under parent.
    static InstanceHandle InstantiateAsync(const std::string& key, Transform* parent = nullptr) {
        return InstanceHandle(System().Instantiate(key, parent));
    }
    /// Releases a load; an instance is destroyed. Releasing twice does nothing.
    template <class T>
    static void Release(const AssetHandle<T>& handle) {
        if (handle.request()) System().Release(handle.request());
    }
    static AssetSystem& System() { return Engine::Current().Extension<AssetSystem>(); }
};

}  // namespace engine
