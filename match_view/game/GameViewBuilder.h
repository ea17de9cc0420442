#pragma once
// Builds the match screen of "GameScene" on the scene's root: header, turn line, clock, round markers, the
// turn banner, the notices, both player displays and each hole's visuals, all wired to one GameView.

#include <functional>
#include <memory>
#include <vector>

#include "app/records/EmoteConfig.h"
#include "engine/core/GameObject.h"
#include "match/lane/LaneParts.h"
#include "match_view/game/GameView.h"

namespace vq {

struct GameViewParts {
    MatchHub* hub = nullptr;
    MatchServices* services = nullptr;
    /// The emote catalogue the displays show.
    std::shared_ptr<const vq::EmoteConfig> emotes;
    /// The hub's theme materials, when the menu loaded them.
    const std::vector<GameView::MaterialHandle>* themeMaterials = nullptr;
};

/// The match screen under `root`, showing the lane's holes (at the positions of their ids) and colouring its
/// table.
GameView* BuildGameView(engine::GameObject* root, const LaneParts& lane, const GameViewParts& parts);

/// The same as a view maker for the scene builder.
std::function<MatchView*(engine::GameObject*, const LaneParts&)> GameViewMaker(GameViewParts parts);

}  // namespace vq
