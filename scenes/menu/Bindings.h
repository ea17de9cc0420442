#pragma once
// Control bindings of the menu scene: a control's press calls an operation of a component, and does nothing
// once that component is gone.

#include <functional>

#include "engine/core/GameObject.h"

namespace vq::scenes {

template <class T>
std::function<void()> Call(T* target, void (T::*op)()) {
    engine::Ref<T> ref = target;
    return [ref, op] {
        if (T* t = ref.get()) (t->*op)();
    };
}

/// The same for a component that is added to `holder` after the control is built.
template <class T>
std::function<void()> CallOn(engine::GameObject* holder, void (T::*op)()) {
    engine::Ref<engine::GameObject> ref = holder;
    return [ref, op] {
        if (T* t = ref ? ref->GetComponent<T>() : nullptr) (t->*op)();
    };
}

}  // namespace vq::scenes
