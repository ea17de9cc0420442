/*
 * Static front for the physics settings: the functions look up the current engine's PhysicsWorld
 * at the time of the call and pass the request on.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Of(Engine::Current())->gravity(); }

void Physics::SetGravity(Vector3 g) {
    // One NaN or infinite component refuses the whole vector, so the previous gravity stays in
    // force.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
        Debug::LogError("Gravity refused: not finite");
        return;
    }
    PhysicsWorld::Of(Engine::Current())->SetGravity(g);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Of(Engine::Current())->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Of(Engine::Current())->GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine
