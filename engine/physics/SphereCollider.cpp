/*
 * Supplies the Bullet sphere for a collider and reports each accepted radius change through
 * GeometryChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Debug.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (!(radius >= 0) || !std::isfinite(radius)) {
        Debug::LogError("Sphere radius of '" + name() + "' refused: it must be a finite value of 0 or more");
        return;
    }
    radius_ = radius;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
    // A sphere cannot stretch per axis, so radius 0.5 at scale (1, 3, 2) gives 1.5.
    return std::make_unique<btSphereShape>(radius_ * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
