#include "engine/fx/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Renderer::Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return {transform()->position(), {}};
    Vector2 size = sprite_->size();
    Vector2 pivot = sprite_->pivot();
    // The sprite's own rectangle around its pivot, flat in z.
    return WorldBounds({{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0}, {size.x * 0.5f, size.y * 0.5f, 0}});
}

}  // namespace engine
