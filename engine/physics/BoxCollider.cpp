#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Debug.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    auto ok = [](float v) { return v >= 0 && std::isfinite(v); };
    if (!ok(size.x) || !ok(size.y) || !ok(size.z)) {
        Debug::LogError("Box size of '" + name() + "' refused: edges must be finite values of 0 or more");
        return;
    }
    size_ = size;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
    btVector3 half(size_.x * scale.x * 0.5f, size_.y * scale.y * 0.5f, size_.z * scale.z * 0.5f);
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet keeps a box's margin inside its faces; a thin box needs a thinner margin than the default.
    btScalar smallest = std::min({half.x(), half.y(), half.z()});
    box->setMargin(std::min(btScalar(0.04), smallest * btScalar(0.25)));
    return box;
}

}  // namespace engine
