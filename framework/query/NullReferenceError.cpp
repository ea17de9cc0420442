/*
 * Supplies the error's message: a fixed default text, or the caller's own.
 */
#include "framework/query/NullReferenceError.h"

namespace vq {

NullReferenceError::NullReferenceError() : std::logic_error("Object reference not set to an instance of an object") {}

NullReferenceError::NullReferenceError(const std::string& what) : std::logic_error(what) {}

}  // namespace vq
