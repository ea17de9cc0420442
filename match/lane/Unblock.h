#pragma once
// A collider where a ball can get stuck: each touch pushes the ball sideways.

#include "engine/core/Component.h"

namespace vq {

class Unblock : public engine::Component {
public:
    /// The sideways impulse.
    float x = 0;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace vq
