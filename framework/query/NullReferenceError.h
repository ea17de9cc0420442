#pragma once
// The failure raised when an operation meets a missing (null) object it has to use.

#include <stdexcept>
#include <string>

namespace vq {

struct NullReferenceError : std::logic_error {
    NullReferenceError();
    explicit NullReferenceError(const std::string& what);
};

}  // namespace vq
