#pragma once
// The ordered, untyped arguments that commands, states and controllers receive.

#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace OrvaneGames::Core {

using Args = std::vector<std::any>;

/// The argument at `index` as a T; throws std::invalid_argument when it is missing or of another type.
template <class T>
T ArgAt(const Args& args, std::size_t index) {
    if (index >= args.size())
        throw std::invalid_argument("Argument " + std::to_string(index) + " is missing");
    if (const T* value = std::any_cast<T>(&args[index])) return *value;
    throw std::invalid_argument("Argument " + std::to_string(index) + " has the wrong type");
}

}  // namespace OrvaneGames::Core
