/*
 * Queues load requests and settles them from a hook at frame start. Load and Instantiate only
 * append to pending_; Pump settles the requests whose time has come, takes them off the queue and
 * then raises their completed events. The cache holds assets weakly by key and type while the
 * requests hold the owning pointers, and refs counts successful loads not yet released.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

AssetSystem::AssetSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameStartHook([this] { Pump(); });
}

// The hook captures this, so it must not outlive the object.
AssetSystem::~AssetSystem() { engine_.RemoveHook(hook_); }

void AssetSystem::Register(const std::string& key, std::type_index type, Factory factory) {
    catalog_[key] = Entry{type, std::move(factory)};
}

std::shared_ptr<AssetRequest> AssetSystem::Load(const std::string& key, std::type_index type) {
    auto r = std::make_shared<AssetRequest>();
    r->key = key;
    r->type = type;
    r->readyAt = engine_.time().time + latency;
    pending_.push_back(r);
    return r;
}

std::shared_ptr<AssetRequest> AssetSystem::Instantiate(const std::string& key, Transform* parent) {
    auto r = std::make_shared<AssetRequest>();
    r->key = key;
    r->type = typeid(GameObject);
    r->isInstance = true;
    r->parentRef = parent;
    r->instanceParent = parent;
    r->readyAt = engine_.time().time + latency;
    pending_.push_back(r);
    return r;
}

void AssetSystem::Pump() {
    if (pending_.empty()) return;
    // Iterates over a copy, because a factory may itself start a load and grow pending_ during the
    // loop.
    auto due = pending_;
    std::vector<std::shared_ptr<AssetRequest>> finished;
    for (auto& r : due) {
        if (r->released) {
            finished.push_back(r);
            continue;
        }
        if (r->readyAt > engine_.time().time) continue;
        bool fail = std::find(failingKeys.begin(), failingKeys.end(), r->key) != failingKeys.end();
        if (r->isInstance) {
            // instanceParent only records that a parent was asked for and is never dereferenced
            // here; if parentRef has since become empty, the load fails instead of building the
            // object without a parent.
            if (fail || !Templates::Has(r->key) || (r->instanceParent && !r->parentRef)) {
                r->status = AsyncOperationStatus::Failed;
                r->error = "no template '" + r->key + "'";
            } else {
                GameObject* go = Templates::Instantiate(r->key, r->parentRef.get());
                r->instance = go;
                r->status = go ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
                r->asset = std::shared_ptr<void>(go, [](void*) {});  // the engine owns the object
            }
        } else {
            auto it = catalog_.find(r->key);
            std::shared_ptr<void> asset;
            if (!fail && it != catalog_.end() && it->second.type == r->type) {
                auto& cached = cache_[{r->key, r->type}];
                asset = cached.asset.lock();
                // The factory runs only when no earlier asset is still alive. Two loads of one key
                // share the asset and bring refs to 2; the first Release leaves 1 and the second
                // erases the entry.
                if (!asset) {
                    try {
                        asset = it->second.factory();
                    } catch (...) {
                        // A throwing factory counts as a failed load, so the other requests of
                        // this frame still finish.
                        Debug::LogException(std::current_exception());
                    }
                    cached.asset = asset;
                }
                if (asset) cached.refs++;
            }
            r->asset = asset;
            r->status = asset ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
            if (!asset) r->error = "no asset '" + r->key + "' of that type";
        }
        if (r->status == AsyncOperationStatus::Failed)
            Debug::LogWarning("Asset load failed: " + r->error);
        finished.push_back(r);
    }
    std::erase_if(pending_, [&](auto& p) { return std::find(finished.begin(), finished.end(), p) != finished.end(); });
    for (auto& r : finished) {
        // An earlier handler in this loop may have released this request, which then gets no
        // event.
        if (r->released) continue;
        r->completed.Invoke();
    }
}

void AssetSystem::Release(const std::shared_ptr<AssetRequest>& r) {
    if (r->released) return;
    r->released = true;
    if (r->isInstance) {
        if (GameObject* go = r->instance.get()) Object::Destroy(go);
    } else if (r->status == AsyncOperationStatus::Succeeded) {
        auto it = cache_.find({r->key, r->type});
        if (it != cache_.end() && --it->second.refs <= 0) cache_.erase(it);
    }
    // Drops this request's share of the asset; for an instance the pointer has an empty deleter,
    // so Destroy above is what removes the object.
    r->asset.reset();
}

// Sums over the types registered under the key and counts loads, so one asset loaded twice gives
// 2.
int AssetSystem::LiveCount(const std::string& key) const {
    int n = 0;
    for (auto& [k, c] : cache_)
        if (k.first == key) n += c.refs;
    return n;
}

}  // namespace engine
