#pragma once
// Builds the magics' part of the match screen on the view's canvas: the caster's overlay, the fire balls' path,
// the tiger paw and scratch, the cobra block, the eclipse, the slow-and-steady projectile, the rain, storm, snow
// and slam overlays (make-art pictures under Magic/), and on each hole its block, carrot and shark.

#include "match/magic/MagicRules.h"
#include "match_view/game/GameView.h"
#include "match_view/magic/GameViewMagic.h"

namespace vq {

/// The magic part of `view`, drawn under its head-up elements; `services` plays its sounds.
GameViewMagic* BuildGameViewMagic(GameView& view, MatchServices* services);

/// Plugs the magic rules into the controller, shown by the magic part of its view when that is the match
/// screen, with the lane's own start points for the thrown magics.
MagicRules* AddMatchMagics(GameController& controller, MatchServices* services);

}  // namespace vq
