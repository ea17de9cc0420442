#pragma once
// Checks a list of triangles given as vertices and three vertex indices per triangle.

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

/// What is wrong with the triangles (an index count that is not a multiple of three, an index out of range, a
/// vertex that is not finite), or nothing when they are sound.
inline std::string TriangleListFault(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    if (indices.size() % 3 != 0) return "the index count is not a multiple of three";
    for (int i : indices)
        if (i < 0 || i >= static_cast<int>(vertices.size())) return "index " + std::to_string(i) + " is out of range";
    for (Vector3 v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not finite";
    return {};
}

}  // namespace engine
