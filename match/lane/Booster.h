#pragma once
// A lane trigger that gives each launched ball one extra push.

#include "engine/core/Component.h"

namespace vq {

class Booster : public engine::Component {
public:
    float ForwardForce = 0;
    float HorizontalForce = 0;
    float VerticalForce = 0;

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace vq
