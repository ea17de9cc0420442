#pragma once
// Projects a material onto the surfaces below it (a spotlight on the lane); faded by fadeFactor.

#include <memory>

#include "engine/core/Component.h"
#include "engine/fx/Material.h"
#include "engine/math/Vector.h"

namespace engine {

class DecalProjector : public Component {
public:
    /// 0 (invisible) to 1 (full).
    float fadeFactor() const { return fadeFactor_; }
    void SetFadeFactor(float f) { fadeFactor_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

private:
    float fadeFactor_ = 1.0f;
    Vector3 size_{1, 1, 1};
    std::shared_ptr<Material> material_;
};

}  // namespace engine
