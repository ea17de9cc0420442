#pragma once

#include <string>
#include <vector>

#include "platform/nrbf/MemberType.h"

namespace platform::nrbf {

/// A class's name, library and member names and types, shared by every object laid out alike.
struct ClassLayout {
    std::string className;
    std::string library;  ///< empty for the system library
    std::vector<std::string> names;
    std::vector<MemberType> types;
};

}  // namespace platform::nrbf
