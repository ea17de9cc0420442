#pragma once

#include <vector>

#include "platform/nrbf/MemberType.h"
#include "platform/nrbf/Value.h"

namespace platform::nrbf {

/// A one-dimensional, zero-based array. Primitive elements are written as a primitive array,
/// all others as a binary array of the element type.
class ArrayObject {
public:
    ArrayObject() = default;
    explicit ArrayObject(MemberType elementType) : elementType(std::move(elementType)) {}
    MemberType elementType;
    std::vector<Value> elements;
};

}  // namespace platform::nrbf
