#pragma once
// The match screen's sticker banner and options panel with its button.

#include "engine/ui/RectTransform.h"
#include "match_view/game/GameView.h"

namespace vq {

/// The sticker banner, shrunk away until a sticker shows.
StickerAnimItem* BuildSticker(engine::RectTransform* screen);
/// The options button and its panel (closed), bound to the view.
vq::GameOptions* BuildGameOptions(engine::RectTransform* screen, GameView& view);

}  // namespace vq
