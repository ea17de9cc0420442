#pragma once
// Attributes declared on framework types. A type lists its attributes once, next to its definition:
//
//     class LoadProfileCommand : public MonoCommand<LoadProfileCommand> { ... };
//     VQ_TYPE_ATTRIBUTES(LoadProfileCommand, MonoCommand<LoadProfileCommand>, Attr<SingletoneAttribute>())
//
// The second argument is the base type whose own attributes are inherited (void for none). Lookups read the
// type's own attributes first, then its bases', through vq::AnnotationRegistry.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/utils/AnnotationRegistry.h"
#include "framework/utils/TypeUtil.h"

namespace OrvaneGames::Core {

using vq::Attribute;
using vq::AttributePtr;

/// A shared attribute instance for an attribute list.
template <class A, class... P>
AttributePtr Attr(P&&... params) {
    return std::make_shared<const A>(std::forward<P>(params)...);
}

template <class T, class Base>
bool RegisterTypeAttributes(std::vector<AttributePtr> attributes) {
    std::optional<std::type_index> base;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        base = std::type_index(typeid(Base));
    }
    vq::AnnotationRegistry::RegisterType(typeid(T), std::move(attributes), base);
    return true;
}

/// The attributes of a type, its own first, then those of its bases.
inline std::vector<AttributePtr> AttributesOf(std::type_index type) { return vq::AnnotationRegistry::TypeAttributes(type); }

/// The attributes of a type that are (or derive from) A, in the order AttributesOf reports them.
template <class A>
std::vector<std::shared_ptr<const A>> AttributesOf(std::type_index type) {
    std::vector<std::shared_ptr<const A>> out;
    for (const AttributePtr& a : AttributesOf(type))
        if (auto typed = std::dynamic_pointer_cast<const A>(a)) out.push_back(typed);
    return out;
}

}  // namespace OrvaneGames::Core

#define VQ_TYPE_ATTRIBUTES_JOIN2(a, b) a##b
#define VQ_TYPE_ATTRIBUTES_JOIN(a, b) VQ_TYPE_ATTRIBUTES_JOIN2(a, b)
/// Registers the attributes of Type (declared in the current namespace) with Base as the inherited base.
#define VQ_TYPE_ATTRIBUTES(Type, Base, ...)                                                       \
    [[maybe_unused]] inline const bool VQ_TYPE_ATTRIBUTES_JOIN(vqTypeAttributesOf_, Type) =        \
        ::OrvaneGames::Core::RegisterTypeAttributes<Type, Base>({__VA_ARGS__});
