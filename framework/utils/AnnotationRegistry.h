#pragma once
// What C++ cannot tell at run time about enumerations and types: the names of an
// enumeration's members with their annotations, and the annotations and base type of a type.
// Registered once (usually at start-up) and read by EnumUtils and TypeUtil.

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/utils/Attribute.h"

namespace vq {

using AttributePtr = std::shared_ptr<const Attribute>;

/// One member of a registered enumeration.
struct EnumMemberInfo {
    std::string Name;
    /// The member's value widened to 64 bits (sign-extended for signed underlying types).
    std::int64_t Number = 0;
    /// The value's bits read as unsigned, the base library's order of values.
    std::uint64_t UnsignedBits = 0;
    /// The value itself, as an E.
    std::any Value;
    std::vector<AttributePtr> Attributes;
};

template <class E>
struct EnumMember {
    std::string Name;
    E Value;
    std::vector<AttributePtr> Attributes = {};
};

class AnnotationRegistry {
public:
    /// Declares the members of E in declaration order, replacing an earlier declaration.
    template <class E>
    static void RegisterEnum(std::initializer_list<EnumMember<E>> members) {
        static_assert(std::is_enum_v<E>);
        using U = std::underlying_type_t<E>;
        using Unsigned = std::make_unsigned_t<U>;
        std::vector<EnumMemberInfo> infos;
        for (const EnumMember<E>& m : members) {
            auto raw = static_cast<U>(m.Value);
            infos.push_back({m.Name, static_cast<std::int64_t>(raw),
                             static_cast<std::uint64_t>(static_cast<Unsigned>(raw)), std::any(m.Value), m.Attributes});
        }
        SetEnum(typeid(E), std::move(infos));
    }

    /// Declares a type's own annotations and, optionally, the type it derives from.
    static void RegisterType(std::type_index type, std::vector<AttributePtr> attributes,
                             std::optional<std::type_index> baseType = std::nullopt);

    /// The members of an enumeration in declaration order; empty when it was never registered.
    static std::vector<EnumMemberInfo> EnumMembers(std::type_index enumType);
    /// The type's own annotations followed by those of its base types, nearest first.
    static std::vector<AttributePtr> TypeAttributes(std::type_index type);

private:
    static void SetEnum(std::type_index type, std::vector<EnumMemberInfo> members);
};

}  // namespace vq
