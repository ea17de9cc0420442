/*
 * Forwards static input calls to the current engine's InputSystem, which is looked up again on
 * each call, so no state is kept here.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

InputSystem& Input::system() { return Engine::Current().Extension<InputSystem>(); }

// Throws for an index outside 0 to touchCount() - 1. The result is a copy, so later sampling does
// not change it.
Touch Input::GetTouch(int index) {
    const auto& t = system().touches();
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw std::out_of_range("Index out of bounds: touch " + std::to_string(index) + " of " +
                                std::to_string(t.size()));
    return t[static_cast<std::size_t>(index)];
}

}  // namespace engine
