#pragma once
// Pictures of the menu by resource path. Authored pictures that are not in the resources yet (portraits,
// badges, backgrounds) stand as plain panels named after their path, so a screen still lays out and shows
// which picture it asked for.

#include <memory>
#include <string>

#include "engine/fx/Sprite.h"

namespace vq {

class MenuSprites {
public:
    /// The picture at `path`, or a plain panel of that name when there is none.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& path);
    /// The picture at `path`, or none.
    static std::shared_ptr<engine::Sprite> Find(const std::string& path);
};

}  // namespace vq
