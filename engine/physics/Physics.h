#pragma once
// Settings of the running engine's physics world: gravity and the layer collision matrix.
//
// Each engine has its own world, stepped on the engine's fixed step (after every FixedUpdate of that step).
// Contact moments are delivered after each step, in this order:
//   1. trigger exits of colliders that left the world since the last step (disabled, deactivated), as they left;
//   2. trigger exits found by the step, then trigger enters, then collision begins;
//      within each group by pair, pairs ordered by the lower then the higher instance id of their two colliders.
// Each pair's moment goes first to the components of the lower-id collider's object, then to the other's, in
// component order, and only to components that are enabled on active objects. A destroyed collider ends its
// pairs without any exit (there is nothing left to hand over). Objects on ignored layer pairs neither collide
// nor trigger. Collisions need one dynamic body in the pair; triggers need one rigidbody (dynamic or kinematic).

#include "engine/math/Vector.h"

namespace engine {

class Physics {
public:
    static constexpr int kLayerCount = 32;

    static Vector3 gravity();
    /// Metres per second squared; (0, -9.81, 0) unless set. A non-finite value is refused with an error.
    static void SetGravity(Vector3 g);
    /// Layers outside 0 to 31 are refused with an error.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
