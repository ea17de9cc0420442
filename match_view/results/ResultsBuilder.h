#pragma once
// Builds the end-of-match screens under a user-interface parent: the ad notice, the win or lose banner, the
// rematch prompt and the 1v1 and Blitz reward popup with its two player cards, and the sequence component
// that drives them; registers the flying cup and coin templates.

#include "engine/ui/RectTransform.h"
#include "match_view/results/EndGamePopup.h"
#include "match_view/results/GameViewResults.h"

namespace vq {

/// Template keys of one flying cup and one flying coin of the reward grant.
inline constexpr const char* FlyingCupTemplateKey = "EndGameFlyingCup";
inline constexpr const char* FlyingCoinTemplateKey = "EndGameFlyingCoin";

/// Registers the flying cup and coin templates (once per engine; again does nothing new).
void RegisterRewardTemplates();

/// The 1v1 and Blitz reward popup, hidden, with its ad and close buttons bound.
vq::EndGamePopup* BuildEndGamePopup(engine::RectTransform* parent);
vq::WinPopup* BuildWinPopup(engine::RectTransform* parent);
/// The rematch prompt, hidden; its buttons are for the scene builder to bind to the match controller.
vq::RematchPopup* BuildRematchPopup(engine::RectTransform* parent);

/// The whole end-of-match part of the match view, its screens hidden; Bind it to the match before the end.
GameViewResults* BuildGameViewResults(engine::RectTransform* parent);

}  // namespace vq
