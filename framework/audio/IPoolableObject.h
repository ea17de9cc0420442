#pragma once
// What a pool needs of a pooled object. Templates are named by their key in the engine's template registry.

#include <string>

#include "framework/audio/ITemplateObjectPool.h"

namespace vq {

template <class T>
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    /// Key of the template this object was made from.
    virtual const std::string& TemplateReference() const = 0;
    virtual void SetTemplateReference(const std::string& templateKey) = 0;
    virtual ITemplateObjectPool<T>* PoolReference() const = 0;
    virtual void SetPoolReference(ITemplateObjectPool<T>* pool) = 0;
    virtual void OnObjectTakenFromPool() = 0;
    virtual void OnObjectReturnToPool() = 0;
};

}  // namespace vq
