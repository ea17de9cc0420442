#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/MemberType.h"
#include "platform/nrbf/Value.h"

namespace platform::nrbf {

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

/// An instance of a named class with its members in stream order.
class ClassObject {
public:
    ClassObject() = default;
    /// `library` empty for a class of the system library.
    ClassObject(std::string name, std::string library, bool isValueType = false)
        : name(std::move(name)), library(std::move(library)), isValueType(isValueType) {}

    std::string name;
    std::string library;
    /// Written inline where it is used (a value type) instead of once with references to it.
    bool isValueType = false;
    std::vector<Member> members;

    void Add(std::string memberName, MemberType type, Value value) {
        members.push_back({std::move(memberName), std::move(type), std::move(value)});
    }
    /// The member's value, or nullptr when the class has no such member.
    const Value* Find(std::string_view memberName) const;
};

}  // namespace platform::nrbf
