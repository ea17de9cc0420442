#pragma once
// Builds the battle royale's part of the match screen: the ranking table beside the lane with its row
// template, the battle-royale popup, the spotlight, flashes, infinity sign and cobra block, and the stamp.

#include <vector>

#include "app/records/Character.h"
#include "engine/ui/RectTransform.h"
#include "match_view/royale/BattleRoyaleView.h"

namespace vq {

BattleRoyaleView* BuildBattleRoyaleView(engine::RectTransform* parent, const std::vector<Character>* characters);

}  // namespace vq
