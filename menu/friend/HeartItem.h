#pragma once
// One heart of a friend match's code: a slot in the heart's colour with the heart and its shine, or the
// empty slot of a heart not typed yet.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"

namespace vq {

class HeartItem : public engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    engine::Ref<engine::Image> Bg, Heart, Shine;
    /// Index 0 red, 1 green, 2 blue; BgSprites 3 is the empty slot.
    Sprites BgSprites, HeartSprites, ShineSprites;
    /// The letters of the code, by colour index.
    std::array<std::string, 3> colors{"R", "G", "B"};
    /// The heart characters of a shared code, by colour index.
    std::array<std::string, 3> hearts{"\u2764\uFE0F", "\U0001F49A", "\U0001F499"};
    /// The heart character shown; empty while none is.
    std::string HeartString;

    /// Shows the heart of a letter; a letter that is not R, G or B leaves the pictures as they were.
    void SetHeart(const std::string& key);
    /// The empty slot: no heart, no shine.
    void ResetHeart();
};

}  // namespace vq
