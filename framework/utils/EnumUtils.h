#pragma once
// Names, values and annotations of registered enumerations (see AnnotationRegistry). Every
// miss (no name, no member, no annotation) answers nothing, never a failure.

#include <algorithm>
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/query/Enumerable.h"
#include "framework/utils/AnnotationRegistry.h"
#include "framework/utils/DescriptionAttribute.h"
#include "framework/utils/TypedFieldAttribute.h"

namespace vq {

class EnumUtils {
public:
    /// The first annotation of type A on the member that the value's text form names.
    template <class A, class E>
    static std::shared_ptr<const A> GetAttribute(E enumValue) {
        auto members = AnnotationRegistry::EnumMembers(typeid(E));
        std::string text = TextForm(members, enumValue);
        auto named = Enumerable::Where(Pointers(members), [&](const EnumMemberInfo* m) { return m->Name == text; });
        const EnumMemberInfo* member = Enumerable::FirstOrDefault(named);
        return member ? FirstAttribute<A>(*member) : nullptr;
    }

    /// The type tied to the value by its TypedFieldAttribute.
    template <class E>
    static std::optional<std::type_index> GetCorrespondingType(E value) {
        auto attribute = AttributeOfNamedMember<TypedFieldAttribute>(value);
        if (!attribute) return std::nullopt;
        return attribute->CorrespondingType;
    }

    /// The value's description text.
    template <class E>
    static std::optional<std::string> GetDescription(E value) {
        auto attribute = AttributeOfNamedMember<DescriptionAttribute>(value);
        if (!attribute) return std::nullopt;
        return attribute->Description;
    }

    /// Every member's value, ascending by the value's bits read as unsigned.
    template <class E>
    static std::vector<E> GetValues() {
        auto members = AnnotationRegistry::EnumMembers(typeid(E));
        std::stable_sort(members.begin(), members.end(),
                         [](const EnumMemberInfo& a, const EnumMemberInfo& b) { return a.UnsignedBits < b.UnsignedBits; });
        auto values = Enumerable::Select(members, [](const EnumMemberInfo& m) { return m.Value; });
        return Enumerable::ToList(Enumerable::Cast<E>(values));
    }

    /// The value with that number, whether or not a member has it.
    template <class E>
    static E ToObject(int value) {
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(value));
    }

    /// Member names in any letter case, comma-separated names (their values combined) or a
    /// plain number; the value numbered 0 when the text is none of these.
    template <class E>
    static E ToObject(std::string_view value) {
        using U = std::underlying_type_t<E>;
        auto members = AnnotationRegistry::EnumMembers(typeid(E));
        std::optional<std::int64_t> number = ParseEnumText(members, value, std::is_signed_v<U>,
                                                           static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                                                           static_cast<std::uint64_t>(std::numeric_limits<U>::max()));
        if (!number) return E{};
        return static_cast<E>(static_cast<U>(*number));
    }

private:
    static std::vector<const EnumMemberInfo*> Pointers(const std::vector<EnumMemberInfo>& members) {
        return Enumerable::Select(members, [](const EnumMemberInfo& m) { return &m; });
    }

    template <class E>
    static std::int64_t Number(E value) {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
    }

    /// The name of the first member holding the value, as the enumeration knows it.
    template <class E>
    static const EnumMemberInfo* MemberOf(const std::vector<EnumMemberInfo>& members, E value) {
        for (const EnumMemberInfo& m : members)
            if (m.Number == Number(value)) return &m;
        return nullptr;
    }

    /// The value written as text: its member's name, else its number.
    template <class E>
    static std::string TextForm(const std::vector<EnumMemberInfo>& members, E value) {
        const EnumMemberInfo* m = MemberOf(members, value);
        if (m) return m->Name;
        if constexpr (std::is_signed_v<std::underlying_type_t<E>>)
            return std::to_string(Number(value));
        else
            return std::to_string(static_cast<std::uint64_t>(Number(value)));
    }

    template <class A>
    static std::shared_ptr<const A> FirstAttribute(const EnumMemberInfo& member) {
        auto typed = Enumerable::Select(member.Attributes,
                                        [](const AttributePtr& a) { return std::dynamic_pointer_cast<const A>(a); });
        return Enumerable::FirstOrDefault(typed, [](const std::shared_ptr<const A>& a) { return a != nullptr; });
    }

    template <class A, class E>
    static std::shared_ptr<const A> AttributeOfNamedMember(E value) {
        auto members = AnnotationRegistry::EnumMembers(typeid(E));
        const EnumMemberInfo* named = MemberOf(members, value);
        if (!named) return nullptr;
        std::string name = named->Name;
        const EnumMemberInfo* field = Enumerable::FirstOrDefault(
            Enumerable::Where(Pointers(members), [&](const EnumMemberInfo* m) { return m->Name == name; }));
        return field ? FirstAttribute<A>(*field) : nullptr;
    }

    /// The number the text stands for, or nothing when it names no member and is no number in range.
    static std::optional<std::int64_t> ParseEnumText(const std::vector<EnumMemberInfo>& members, std::string_view text,
                                                     bool isSigned, std::int64_t min, std::uint64_t max);
};

}  // namespace vq
