#pragma once
// The match view of a scene without a match screen (headless matches): the holes and the set-up's writes to
// the model, nothing shown.

#include "engine/core/Component.h"
#include "match/controller/MatchView.h"

namespace vq {

class LaneView : public engine::Component, public MatchView {};

}  // namespace vq
