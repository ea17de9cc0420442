#pragma once
// Builds a player card with its frame, portrait, VIP frame, info block (name, cups, score, flag), league badge,
// search reel and magnifier, and found-state stars under a user-interface parent.

#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "match_view/card/MenuPlayer.h"

namespace vq {

/// Which optional parts a card has.
struct MenuPlayerLook {
    bool name = true;
    bool cups = true;
    bool score = true;
    bool flag = true;
    bool league = false;
    /// The search reel, magnifier and found-state stars of the lobby.
    bool search = false;
    int reelImages = 4;
};

MenuPlayer* BuildMenuPlayer(engine::RectTransform* parent, const std::string& name, engine::Vector2 position,
                            const MenuPlayerLook& look = {});

}  // namespace vq
