#pragma once
// The star rating of the reward popup: lights the first stars of its row when activated.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vq {

class StarController : public engine::Component {
public:
    /// The stars, left to right.
    std::vector<engine::Ref<engine::GameObject>> StarItems;
    /// How many stars to light (1 to 3).
    int stars = 0;

    /// Lights the first `stars` stars and darkens the rest.
    void OnEnable() override;
};

}  // namespace vq
