#pragma once
// Triangles to draw: vertices in the owner's local space and three vertex indices per triangle. The front of a
// triangle (a, b, c) is the side Cross(b - a, c - a) points to; a renderer leaves out faces seen from behind.

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// Replaces the triangles. A count that is not a multiple of three, an index out of range or a non-finite
    /// vertex is refused with an error and the mesh stays as it was.
    bool SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
    /// Appends a closed box of `size` centred at `centre` and turned by `rotation`, its faces turned outward.
    void AddBox(Vector3 centre, Quaternion rotation, Vector3 size);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    /// Smallest and largest corner of the box around every vertex (zero when empty).
    Vector3 min() const;
    Vector3 max() const;

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
