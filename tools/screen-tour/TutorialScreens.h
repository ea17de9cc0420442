#pragma once
// The tour's screens of the first start's tutorial match.

#include <vector>

#include "ScreenTour.h"

namespace vq::tour {

/// From the name entry through the tutorial's steps; the tutorial's end then opens the character choice.
std::vector<Screen> TutorialScreens();

}  // namespace vq::tour
