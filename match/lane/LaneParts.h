#pragma once
// What the lane gives the match view that shows it: the scoring holes and the table's surfaces.

#include <vector>

#include "engine/fx/MeshRenderer.h"
#include "match/lane/Hole.h"

namespace vq {

struct LaneParts {
    /// The regular holes at positions equal to their ids, then the extra holes.
    std::vector<Hole*> holes;
    /// The table's surfaces that take the theme's materials: background, road, back, walls.
    std::vector<engine::MeshRenderer*> tableRenderers;
};

}  // namespace vq
