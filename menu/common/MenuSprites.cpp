/*
 * Two lookups by path that differ in what a missing picture gives: null, or a 256 by 256 panel.
 */
#include "menu/common/MenuSprites.h"

#include "engine/core/Resources.h"

namespace vq {

std::shared_ptr<engine::Sprite> MenuSprites::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    return engine::Resources::Load<engine::Sprite>(path);
}

std::shared_ptr<engine::Sprite> MenuSprites::Picture(const std::string& path) {
    // An empty path gets its panel without a load.
    if (path.empty()) return engine::Sprite::Create(path, 256, 256);
    return engine::Sprite::LoadOrPanel(path, path, 256, 256);
}

}  // namespace vq
