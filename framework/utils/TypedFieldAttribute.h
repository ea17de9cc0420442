#pragma once

#include <typeindex>

#include "framework/utils/Attribute.h"

namespace vq {

/// Ties one enumeration value to a type.
class TypedFieldAttribute : public Attribute {
public:
    explicit TypedFieldAttribute(std::type_index correspondingType) : CorrespondingType(correspondingType) {}
    std::type_index CorrespondingType;
};

}  // namespace vq
