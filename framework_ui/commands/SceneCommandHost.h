#pragma once
// Where scene-scope commands live: the object of the current scene controller. The scene manager installs the
// lookup for the running engine; without one a scene-scope Execute fails.

#include <functional>

#include "engine/core/GameObject.h"

namespace OrvaneGames::Core {

class SceneCommandHost {
public:
    using Lookup = std::function<engine::GameObject*()>;
    /// Installs the lookup for the running engine.
    static void Install(Lookup lookup);
    /// The current scene controller's object, or none (no lookup, or no current controller).
    static engine::GameObject* Current();
};

}  // namespace OrvaneGames::Core
