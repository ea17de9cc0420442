#pragma once
// Keeps its object horizontally behind a target: x follows the target with a critically
// damped spring, y and z stay where they are.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace vq {

class SmoothFollow : public engine::Component {
public:
    /// The followed object (set by the scene); a missing one fails each frame.
    engine::Ref<engine::Transform> target;
    float smoothTime = 0.3f;
    /// The spring's state; only x is used.
    engine::Vector2 velocity;
    /// Own position minus the target's, taken when the component starts.
    engine::Vector3 offset;

    void Start() override;
    void Update() override;
};

}  // namespace vq
