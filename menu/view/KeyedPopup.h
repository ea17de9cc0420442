#pragma once
// A popup of the menu that is not part of the scene: loaded by its asset key on first need, made under the
// menu's popup parent, kept for the rest of the menu visit and released when the menu goes.

#include <functional>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"

namespace vq {

struct KeyedPopup {
    explicit KeyedPopup(std::string assetKey) : key(std::move(assetKey)) {}

    std::string key;
    /// The load of the instance, while it lives.
    engine::InstanceHandle handle;
    /// The instance, once made.
    engine::Ref<engine::GameObject> instance;
    /// Takes the chain's handler off the popup's close event.
    std::function<void()> unsubscribe;
    /// A load is under way.
    bool loading = false;

    bool Shown() const { return instance && instance->activeInHierarchy(); }
    /// Unsubscribes, destroys the instance and releases the load (each only when there is one).
    void Release() {
        if (auto off = std::exchange(unsubscribe, {})) off();
        if (engine::GameObject* go = instance.get()) engine::Object::Destroy(go);
        instance.reset();
        if (handle.IsValid()) engine::Assets::Release(handle);
        handle = {};
        loading = false;
    }
};

/// How the chain opens one popup it loaded: `hook` subscribes the chain to the popup's close event when the
/// instance is made and returns the way to take it off (none when the instance is not that popup, which skips the
/// step); `open` opens the instance. MenuView::Opening<P> makes one for a popup component P from its close event
/// and the chain's handler. A popup may hide itself before or after it raises its close.
struct PopupOpening {
    std::function<std::function<void()>(engine::GameObject&)> hook;
    std::function<void(engine::GameObject&)> open;
};

}  // namespace vq
