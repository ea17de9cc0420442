#pragma once
// Surface of a collider: how it rubs and how it bounces. Two touching surfaces use the average of their values.

namespace engine {

struct PhysicMaterial {
    /// Coulomb friction, 0 (ice) and up.
    float friction = 0.6f;
    /// Restitution, 0 (no bounce) to 1 (a full bounce).
    float bounciness = 0.0f;
};

}  // namespace engine
