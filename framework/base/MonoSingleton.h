#pragma once
// Service singletons: one instance per type, looked up lazily in the loaded scenes, initialised once, and
// optionally kept for the whole run under the persistent root object "Orvane Games".
//
// A singleton type may declare its own `static constexpr bool CanCreateSingleton` and `AddToSingletonsRoot`;
// a type that declares none reads the defaults below (false, false).

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/base/MonoScheduledBehaviour.h"

namespace vq {

class MonoSingletonBase : public MonoScheduledBehaviour {
public:
    static constexpr const char* ROOT_NAME = "Orvane Games";
    /// The persistent root object: the known one, else an active one named ROOT_NAME, else a new one.
    static engine::GameObject* GetRootObject();

    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = false;

protected:
    static std::string TypeName(const std::type_info& t);

private:
    static inline engine::Ref<engine::GameObject> _rootObject;
};

template <class T>
class MonoSingleton : public MonoSingletonBase {
public:
    /// The instance of T in the loaded scenes, or none. Never created unless T allows it.
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        CreateOrFindInstance();
        if (T* found = _instance.get()) {
            found->Init();
            return found;
        }
        return nullptr;
    }

    /// One-time initialisation: joins the root when the type asks for it, then OnInit.
    void Init() {
        if (hasInited) return;
        hasInited = true;
        if (T::AddToSingletonsRoot) {
            engine::GameObject* root = GetRootObject();
            gameObject()->transform()->SetParent(root->transform(), true);
            engine::Object::DontDestroyOnLoad(root);
        }
        OnInit();
    }

    /// Runs after Init each time the object is created or loaded.
    virtual void OnAwake() {}
    /// The singleton's one-time initialisation.
    virtual void OnInit() {}

    /// The release-once step, then the class-wide instance is cleared.
    void ReleaseWhenDestroyed() override {
        OrvaneBehaviour::ReleaseWhenDestroyed();
        _instance.reset();
    }

    void Awake() override {
        Init();
        OnAwake();
    }
    /// Quitting only clears the instance, so the release hook still runs when shutdown destroys it.
    void OnApplicationQuit() override { _instance.reset(); }

protected:
    bool hasInited = false;

private:
    static void CreateOrFindInstance() {
        engine::Engine* e = engine::Engine::TryCurrent();
        if (!e) return;
        if (T* found = e->FindFirstActive<T>()) {
            _instance = found;
            return;
        }
        if (!T::CanCreateSingleton) return;
        GetRootObject();
        auto* go = engine::GameObject::Create(TypeName(typeid(T)));
        _instance = go->AddComponent<T>();
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace vq
