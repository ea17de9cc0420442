#pragma once

#include <cstdint>

namespace platform::nrbf {

/// Primitive type codes of the binary object-graph format.
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// Encoded size of a fixed-size primitive; 0 for the variable ones (Char, Decimal) and invalid codes.
int FixedSize(PrimitiveType type);
/// True for the codes that may stand as a member's or an array's primitive type.
bool IsValueType(PrimitiveType type);

}  // namespace platform::nrbf
