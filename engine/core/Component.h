#pragma once
// Components: behaviour attached to a game object and called by the engine at fixed moments.
// A derived class overrides the moments it handles; its handling replaces the base's.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// Name of the game object.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, and the object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines ---------------------------------------------------------------------------------------------
    /// Runs the body at once up to its first wait; empty handle when the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Delayed calls by method name -----------------------------------------------------------------------
    /// Calls the method bound under `method` after `delay` seconds of game time.
    void Invoke(std::string_view method, float delay);
    /// Calls it after `delay`, then every `rate` seconds.
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Calls by method name (tween completions and the like) -----------------------------------------------
    bool HasMethod(std::string_view method) const;
    /// Calls the method bound under `method` with no argument; false (and an error logged) when there is none
    /// or it needs an argument.
    bool CallMethod(std::string_view method);
    /// Calls it with an argument; a method bound without a parameter ignores the argument. False (and an error
    /// logged) when there is none or the argument has the wrong type.
    bool CallMethod(std::string_view method, const std::any& argument);

    // Lifecycle moments (called by the engine) -------------------------------------------------------------
    /// Once, when the object is first active (inside AddComponent, or after a scene's objects are all built).
    virtual void Awake() {}
    /// Each time the component becomes enabled and active.
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    /// Every fixed step (0.02 s of game time).
    virtual void FixedUpdate() {}
    /// Every frame.
    virtual void Update() {}
    /// Every frame, after updates, routines and delayed calls.
    virtual void LateUpdate() {}
    /// Each time the component stops being enabled and active.
    virtual void OnDisable() {}
    /// When the component or its object is destroyed (only after Awake ran).
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    /// Delivered to every component before shutdown destroys anything.
    virtual void OnApplicationQuit() {}

    // Physics contact moments (delivered by the physics layer after each fixed step) ----------------------
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}

protected:
    Component() = default;

    /// Binds a member function to a name for Invoke ("LoadMenu", "ShowStars", ...).
    template <class T>
    void BindMethod(std::string name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        methods_[std::move(name)] = {[self, method](const std::any*) { (self->*method)(); return true; }, false};
    }
    /// Binds a member function of one parameter (a value, a table, an object pointer) to a name.
    template <class T, class P>
    void BindMethod(std::string name, void (T::*method)(P)) {
        using Value = std::remove_cvref_t<P>;
        T* self = static_cast<T*>(this);
        methods_[std::move(name)] = {[self, method](const std::any* arg) {
                                         if constexpr (std::is_same_v<Value, std::any>) {
                                             (self->*method)(*arg);
                                         } else {
                                             const Value* v = std::any_cast<Value>(arg);
                                             if (!v) return false;
                                             (self->*method)(*v);
                                         }
                                         return true;
                                     },
                                     true};
    }

private:
    friend class GameObject;
    friend class Engine;

    /// The per-frame moments, as bits of `moments_`.
    enum Moment : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllMoments = 7 };
    /// The per-frame moments class T handles itself: the engine's passes leave a component out of the others.
    template <class T>
    static constexpr std::uint8_t MomentsOf();

    bool CallBound(const std::string& method);
    bool CallBound(std::string_view method, const std::any* argument);

    struct BoundMethod {
        /// Runs the method; false when the argument does not fit.
        std::function<bool(const std::any*)> call;
        bool takesArgument = false;
    };

    GameObject* gameObject_ = nullptr;
    std::map<std::string, BoundMethod, std::less<>> methods_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  ///< OnEnable delivered and OnDisable not yet
    bool destroyPending_ = false;
    bool isBehaviour_ = true;    ///< takes part in the per-frame moments
    std::uint8_t moments_ = kAllMoments;  ///< of them, the ones its class handles (all unless known)
};

template <class T>
constexpr std::uint8_t Component::MomentsOf() {
    // A moment that no class between T and Component declares still names Component's own, empty one. One
    // declared where it cannot be named from here counts as handled.
    using Base = void (Component::*)();
    std::uint8_t m = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), Base>) m |= kFixedUpdate;
    } else {
        m |= kFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), Base>) m |= kUpdate;
    } else {
        m |= kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), Base>) m |= kLateUpdate;
    } else {
        m |= kLateUpdate;
    }
    return m;
}

}  // namespace engine
