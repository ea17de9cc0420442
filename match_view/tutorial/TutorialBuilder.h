#pragma once
// Builds the tutorial's popup and the swipe hint over the match screen.

#include "engine/ui/RectTransform.h"
#include "match/hub/MatchHub.h"
#include "match/services/MatchServices.h"
#include "match_view/tutorial/Hint.h"
#include "match_view/tutorial/TutorialPopup.h"

namespace vq {

/// The texts of the tutorial's step panels, one per step.
const std::vector<std::string>& TutorialStepTexts();

/// The popup (hidden) with its twelve step panels, banner, hand, arrows and pointers, on a canvas of its own.
TutorialPopup* BuildTutorialPopup(engine::RectTransform* screen, MatchHub* hub, MatchServices* services);
/// The swipe hint (hidden) with its hand.
Hint* BuildHint(engine::RectTransform* screen);

}  // namespace vq
