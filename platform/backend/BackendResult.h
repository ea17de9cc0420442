/*
 * Holds either a value or a BackendError in one variant, so a caller tests Ok() first; reading the
 * side that is not there throws std::logic_error.
 */
#pragma once

#include <stdexcept>
#include <utility>
#include <variant>

#include "platform/backend/BackendError.h"

namespace platform {

/// Either the answer of an operation or its error.
template <class T>
class BackendResult {
public:
    BackendResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    BackendResult(BackendError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    const T& Value() const {
        if (!Ok()) throw std::logic_error("backend result holds an error: " + std::get<1>(state_).Report);
        return std::get<0>(state_);
    }
    const BackendError& Error() const {
        if (Ok()) throw std::logic_error("backend result holds no error");
        return std::get<1>(state_);
    }

private:
    // Built by index, which Ok() relies on: 0 is the value, 1 the error.
    std::variant<T, BackendError> state_;
};

}  // namespace platform
