/*
 * Searches the current engine's active listeners on each call, and reads a listener's position
 * from its object's transform.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"

namespace engine {

AudioListener* AudioListener::Active() {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    for (auto* l : e->FindAllActive<AudioListener>())
        if (l->enabled()) return l;
    return nullptr;
}

Vector3 AudioListener::position() const { return transform()->position(); }

}  // namespace engine
