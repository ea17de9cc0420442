#pragma once
// Builds a player display with its labels, charge bars, glows, ball icons, magic cards, emote picker and
// cooldown shade under a user-interface parent, and registers the emote template the display instantiates.

#include <memory>

#include "app/records/EmoteConfig.h"
#include "engine/ui/RectTransform.h"
#include "match_view/player/PlayerView.h"

namespace vq {

struct PlayerViewParts {
    MatchHub* hub = nullptr;
    std::shared_ptr<const vq::EmoteConfig> emotes;
};

/// Template key of the emote button and bubble.
inline constexpr const char* EmoteTemplateKey = "EmoteGameSceneItem";

/// Registers the emote template (once per engine).
void RegisterEmoteTemplate();

/// A display for side 0 (left, the local player) or side 1 (right) under `parent`.
PlayerView* BuildPlayerView(engine::RectTransform* parent, int side, const PlayerViewParts& parts);

}  // namespace vq
