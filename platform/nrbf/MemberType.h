#pragma once

#include <string>

#include "platform/nrbf/BinaryType.h"
#include "platform/nrbf/PrimitiveType.h"

namespace platform::nrbf {

/// The declared type of a member or of an array's elements.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  ///< for Primitive and PrimitiveArray
    std::string className;                          ///< for SystemClass and Class
    std::string libraryName;                        ///< for Class

    static MemberType OfPrimitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static MemberType OfPrimitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
    static MemberType OfString() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static MemberType OfSystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}}; }
    static MemberType OfClass(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }
    bool operator==(const MemberType&) const = default;
};

}  // namespace platform::nrbf
