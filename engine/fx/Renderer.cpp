#include "engine/fx/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

std::shared_ptr<Material> Renderer::material() {
    if (!own_) own_ = std::make_shared<Material>(shared_ ? *shared_ : Material());
    return own_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    shared_ = m;
    own_ = m ? std::make_shared<Material>(*m) : nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    own_.reset();
}

Renderer::Bounds Renderer::WorldBounds(Bounds local) const {
    Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (int i = 0; i < 8; ++i) {
        Vector3 e = local.extents;
        Vector3 corner = local.center + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
        Vector3 w = transform()->TransformPoint(corner);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
