#pragma once

#include "engine/physics/Collider.h"
#include "match/lane/Ball.h"

namespace vq {

/// The ball behind a collider that lane zones and holes react to: objects tagged "Ball" or "Trail" only.
inline Ball* LaneBall(engine::Collider* other) {
    if (!other || !other->gameObject()) return nullptr;
    const engine::GameObject* go = other->gameObject();
    if (!go->CompareTag("Ball") && !go->CompareTag("Trail")) return nullptr;
    return go->GetComponent<Ball>();
}

}  // namespace vq
