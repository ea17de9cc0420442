#pragma once
// The tour's screens of the store and the lucky wheel, visited from the menu.

#include <vector>

#include "ScreenTour.h"

namespace vq::tour {

std::vector<Screen> StoreScreens();

}  // namespace vq::tour
