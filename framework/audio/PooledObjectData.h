#pragma once
// The pool's record of one pooled object.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/audio/IPoolableObject.h"

namespace vq {

template <class T>
class PooledObjectData {
public:
    PooledObjectData() = default;
    explicit PooledObjectData(T* obj) : poob(obj) {}
    virtual ~PooledObjectData() = default;

    /// The pooled object; reads as none once it has been destroyed.
    engine::Ref<T> poob;
    int index = 0;
    bool isTaken = false;
    /// Seconds of game time since it was given back.
    float elapasedTime = 0;

    /// The object seen as poolable, looked up on its game object when not known; none once it is gone.
    IPoolableObject<T>* IPoob() {
        T* obj = poob.get();
        if (!obj) return nullptr;
        if (!iPoob_) iPoob_ = dynamic_cast<IPoolableObject<T>*>(obj);
        if (!iPoob_) iPoob_ = obj->gameObject()->template GetComponent<IPoolableObject<T>>();
        return iPoob_;
    }

private:
    IPoolableObject<T>* iPoob_ = nullptr;
};

}  // namespace vq
