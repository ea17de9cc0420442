/*
 * Looks the placement up only when the cached one is missing, and records a finished release in
 * _released.
 */
#include "framework/base/OrvaneBehaviour.h"

#include "engine/core/GameObject.h"

namespace vq {

engine::Transform* OrvaneBehaviour::CachedPlacement() {
    if (!_placement) _placement = gameObject()->transform();
    return _placement.get();
}

void OrvaneBehaviour::ReleaseWhenDestroyed() {
    if (!_released) OnReleaseResources();
    _released = true;
}

}  // namespace vq
