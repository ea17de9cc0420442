#pragma once
// The tour's screens of the Profile tab, the settings panel, the side menu and the rate prompt.

#include <vector>

#include "ScreenTour.h"

namespace vq::tour {

/// Starts from the menu (after whatever the screen before left): the Profile tab's four panels, another
/// player's statistics, the settings panel, the side menu and the rate prompt's two steps.
std::vector<Screen> ProfileScreens();

}  // namespace vq::tour
