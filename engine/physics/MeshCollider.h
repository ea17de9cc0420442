#pragma once
// A fixed surface made of triangles (a lane, a ramp). It serves static colliders and kinematic bodies only;
// on a dynamic rigidbody it takes no part. As a trigger it reports what touches its surface, not what lies
// inside a closed mesh.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    /// Replaces the surface: vertices in local space and three vertex indices per triangle. A count that is not
    /// a multiple of three, an index out of range or a non-finite vertex is refused with an error and the
    /// surface stays as it was.
    bool SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
    bool dynamicCapable() const override { return false; }

private:
    struct Mesh;
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<Mesh> mesh_;  ///< the built triangle tree, shared by every scaled shape
};

}  // namespace engine
