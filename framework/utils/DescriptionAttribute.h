#pragma once

#include <string>
#include <utility>

#include "framework/utils/Attribute.h"

namespace vq {

/// A describing text attached to an enumeration value or a type.
class DescriptionAttribute : public Attribute {
public:
    explicit DescriptionAttribute(std::string description) : Description(std::move(description)) {}
    std::string Description;
};

}  // namespace vq
