/*
 * Ties game objects and their components to the running engine: creation, lookup, coroutines and
 * delayed invokes go through Engine::Current(), while the component list, the activity flags and
 * the structure stamp are changed here. Switching an object first updates the cached activity of
 * its subtree and then lets the engine refresh activation from that object. Calls by method name
 * end in CallBound, which looks the name up among the component's bound methods and turns a failed
 * lookup or argument into a logged error and false.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    ++structureStamp_;
    // Components go first, the transform (always the first component) last.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name) { return Engine::Current().NewObject(std::move(name)); }

// The object is created without a parent first and moved afterwards; a null parent leaves it at
// the root.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Engine::Current().NewObject(std::move(name));
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().FindActiveByName(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* o : Engine::Current().AllObjects())
        if (o->activeInHierarchy() && o->tag == tag) return o;
    return nullptr;
}

// Reads the parent's cached flag instead of walking up the chain, so the parent must be up to date
// first; the recursion keeps that order by going from the top down. For example, a child with
// activeSelf_ true under an inactive parent gets false here, and becomes true again once the
// parent is switched on.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool active = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // nothing below changes either
    activeInHierarchy_ = active;
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The cached flags of the subtree have to be right before the engine refreshes activation,
    // since isActiveAndEnabled reads them.
    RefreshActiveInHierarchy();
    Engine::Current().RefreshActivation(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before Register, because transform(), name() and isActiveAndEnabled() use gameObject_
    // without a null check. `raw` stays valid after the move below, which passes on ownership but
    // leaves the component in place.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    ++structureStamp_;
    Engine::Current().Register(raw);
}

// Component ---------------------------------------------------------------------------------------------

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    ++GameObject::structureStamp_;
    // Before the component has awoken, only the flag and the stamp change; the engine is not told.
    if (!awoken_) return;
    Engine& e = Engine::Current();
    // Enabling under an inactive object activates nothing now, while disabling goes to the engine
    // whatever the hierarchy's state.
    if (on && gameObject_->activeInHierarchy())
        e.Activate(this);
    else if (!on)
        e.Deactivate(this);
}

Coroutine Component::StartCoroutine(Routine routine) { return Engine::Current().Start(this, std::move(routine)); }

// Ignores an empty handle and a routine owned by another component. A match is only marked as
// stopped here.
void Component::StopCoroutine(const Coroutine& routine) {
    auto& s = routine.state();
    if (!s || s->owner.get() != this) return;
    s->stopped = true;
}

void Component::StopAllCoroutines() { Engine::Current().KillRoutinesOf(this); }

void Component::Invoke(std::string_view method, float delay) { Engine::Current().AddInvoke(this, method, delay, -1.0f); }

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    Engine::Current().AddInvoke(this, method, delay, rate);
}

// Marks entries instead of erasing them, so the engine's list keeps its size and order; IsInvoking
// passes over the marked ones.
void Component::CancelInvoke() {
    for (auto& i : Engine::Current().invokes_)
        if (i.owner.get() == this) i.cancelled = true;
}

void Component::CancelInvoke(std::string_view method) {
    for (auto& i : Engine::Current().invokes_)
        if (i.owner.get() == this && i.method == method) i.cancelled = true;
}

bool Component::IsInvoking() const {
    for (auto& i : Engine::Current().invokes_)
        if (i.owner.get() == this && !i.cancelled) return true;
    return false;
}

bool Component::IsInvoking(std::string_view method) const {
    for (auto& i : Engine::Current().invokes_)
        if (i.owner.get() == this && !i.cancelled && i.method == method) return true;
    return false;
}

bool Component::CallBound(const std::string& method) { return CallBound(method, nullptr); }

// A null `argument` means the call carries none, which is an error for a method that takes one.
// True means the method was found and called, and says nothing about what it did.
bool Component::CallBound(std::string_view method, const std::any* argument) {
    auto it = methods_.find(method);
    if (it == methods_.end()) {
        Debug::LogError("Method " + gameObject_->name + "." + std::string(method) + " has not been bound");
        return false;
    }
    auto bound = it->second;  // the call may rebind or destroy
    if (bound.takesArgument && !argument) {
        Debug::LogError("Method " + gameObject_->name + "." + std::string(method) + " needs an argument");
        return false;
    }
    if (!bound.call(argument)) {
        Debug::LogError("Method " + gameObject_->name + "." + std::string(method) + " cannot take an argument of type " +
                        argument->type().name());
        return false;
    }
    return true;
}

bool Component::HasMethod(std::string_view method) const { return methods_.contains(method); }

bool Component::CallMethod(std::string_view method) { return CallBound(method, nullptr); }

// Passes the address of the caller's value, so it is only good for the duration of the call.
bool Component::CallMethod(std::string_view method, const std::any& argument) { return CallBound(method, &argument); }

}  // namespace engine
