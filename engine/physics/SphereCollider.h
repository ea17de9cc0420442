#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    /// A negative or non-finite radius is refused with an error. World scale multiplies it by its largest axis.
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
