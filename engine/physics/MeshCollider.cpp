/*
 * Turns checked triangles into one Bullet tree in local space, over which MakeShape lays a light
 * scaled wrapper, so a change of scale does not rebuild the tree.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Debug.h"
#include "engine/math/TriangleList.h"

namespace engine {

// The shape points at the triangles, so it is declared after them and destroyed first.
struct MeshCollider::Mesh {
    btTriangleMesh triangles{true, false};
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

MeshCollider::MeshCollider() = default;

// Must detach here: by the time the base destructor runs, mesh_ is gone while shapes in the world
// could still point into it.
MeshCollider::~MeshCollider() { DetachFromWorld(); }

bool MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    if (std::string fault = TriangleListFault(vertices, indices); !fault.empty()) {
        Debug::LogError("Mesh of '" + name() + "' refused: " + fault);
        return false;
    }

    std::unique_ptr<Mesh> mesh;
    // An empty list is valid and clears the surface: mesh_ becomes null and MakeShape returns no
    // shape.
    if (!indices.empty()) {
        mesh = std::make_unique<Mesh>();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            Vector3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
            mesh->triangles.addTriangle({a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z});
        }
        mesh->shape = std::make_unique<btBvhTriangleMeshShape>(&mesh->triangles, true);
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // The old tree stays alive until the world has let go of the shapes built on it.
    std::swap(mesh_, mesh);
    GeometryChanged();
    return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
    if (!mesh_) return nullptr;
    return std::make_unique<btScaledBvhTriangleMeshShape>(mesh_->shape.get(), btVector3(scale.x, scale.y, scale.z));
}

}  // namespace engine
