#pragma once
// The battle-royale intro of the lobby: the rules line, the picture of the game size and the cups and coins
// prizes of the three places of the line-up the menu set up.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class BattleRoyaleIntroPopup : public engine::Component {
public:
    /// Picture of the game size.
    engine::Ref<engine::Image> Type;
    engine::Ref<engine::Text> Rules;
    /// Prizes by place.
    std::array<engine::Ref<engine::Text>, 3> Cups, Coins;
    /// [0] 10 players, [1] 20, [2] 40.
    std::array<std::shared_ptr<engine::Sprite>, 3> TypeSprites;

    void Open();
};

}  // namespace vq
