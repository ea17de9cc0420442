#pragma once
// Clips the drawing and the pointer hits of everything below to this object's rectangle (a scroll view's
// viewport).

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
