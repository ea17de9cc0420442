#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    /// Full edge lengths in the object's local space (scaled by the world scale).
    Vector3 size() const { return size_; }
    /// Negative or non-finite edges are refused with an error.
    void SetSize(Vector3 size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
