/*
 * Fills a mesh either by replacing both lists after a check or by appending boxes to what is
 * there. The indices refer to positions in the vertex list, so the two lists must change together.
 * The extents are worked out from every vertex on each call and are not stored.
 */
#include "engine/fx/Mesh.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/TriangleList.h"

namespace engine {

bool Mesh::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    if (std::string fault = TriangleListFault(vertices, indices); !fault.empty()) {
        Debug::LogError("Mesh '" + name_ + "' refused: " + fault);
        return false;
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    return true;
}

void Mesh::AddBox(Vector3 centre, Quaternion rotation, Vector3 size) {
    const Vector3 h = size * 0.5f;
    const int first = static_cast<int>(vertices_.size());
    // The bits of i choose the corner's signs for x, y and z: 5 is binary 101, giving +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        vertices_.push_back(centre + rotation * Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        const Vector3 a = vertices_[first + f[0]], b = vertices_[first + f[1]], c = vertices_[first + f[2]];
        const Vector3 faceCentre = (a + c) * 0.5f;
        // Wind both triangles so that their front looks away from the box's middle.
        const bool outward = Vector3::Dot(Vector3::Cross(b - a, c - a), faceCentre - centre) >= 0;
        // Swapping the second and fourth corners reverses the winding but keeps the a-c diagonal.
        // This matters when one component of the size is negative, which mirrors the box and turns
        // the table's order inward.
        const int q[4] = {first + f[0], first + f[outward ? 1 : 3], first + f[2], first + f[outward ? 3 : 1]};
        indices_.insert(indices_.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
}

Vector3 Mesh::min() const {
    if (vertices_.empty()) return {};
    // Starting from a real vertex, not zero, keeps the origin out of the box when the mesh lies
    // away from it.
    Vector3 m = vertices_.front();
    for (Vector3 v : vertices_) m = Vector3(std::min(m.x, v.x), std::min(m.y, v.y), std::min(m.z, v.z));
    return m;
}

Vector3 Mesh::max() const {
    if (vertices_.empty()) return {};
    Vector3 m = vertices_.front();
    for (Vector3 v : vertices_) m = Vector3(std::max(m.x, v.x), std::max(m.y, v.y), std::max(m.z, v.z));
    return m;
}

}  // namespace engine
