#pragma once
// Annotations of registered types (see AnnotationRegistry).

#include <memory>
#include <typeindex>

#include "framework/utils/AnnotationRegistry.h"

namespace vq {

class TypeUtil {
public:
    /// The first annotation of type A among the type's own and then its base types'; nothing
    /// when none is.
    template <class A>
    static std::shared_ptr<const A> GetAttribute(std::type_index type) {
        for (const AttributePtr& a : AnnotationRegistry::TypeAttributes(type))
            if (auto typed = std::dynamic_pointer_cast<const A>(a)) return typed;
        return nullptr;
    }
};

}  // namespace vq
