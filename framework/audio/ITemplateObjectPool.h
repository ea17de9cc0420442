#pragma once
// What a pooled object sees of the pool that owns it.

#include "engine/core/Transform.h"

namespace vq {

template <class T>
class ITemplateObjectPool {
public:
    virtual ~ITemplateObjectPool() = default;
    /// Parent of the pooled objects, or none.
    virtual engine::Transform* PoolObjectsParent() const = 0;
    virtual bool KeepTemplateLocalScale() const = 0;
    virtual bool ActivateOnSpawn() const = 0;
    virtual bool ReturnToParent() const = 0;
    /// Seconds of game time a returned object waits before it can be taken again.
    virtual float DelayObjectAvailabilityBy() const = 0;
    virtual void ReturnObject(T* obj) = 0;
};

}  // namespace vq
