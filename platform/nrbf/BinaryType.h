#pragma once

#include <cstdint>

namespace platform::nrbf {

/// How a member's or an array element's type is described in the format.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

}  // namespace platform::nrbf
