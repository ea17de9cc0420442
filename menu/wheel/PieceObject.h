#pragma once
// One piece of the lucky wheel: its background, the prize's icon and the amounts of both wheel forms.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/wheel/PieceFeatures.h"

namespace vq::FortuneWheel {

class GameController;

class PieceObject : public engine::Component {
public:
    engine::Ref<engine::Image> backgroundImage, rewardIcon;
    engine::Ref<engine::Text> rewardAmount, specialRewardAmount;
    RewardEnum rewardCategory = RewardEnum::Coins10;
    SpecialRewardEnum specialRewardCategory = SpecialRewardEnum::Coins500;
    int index = 0;

    /// Shows piece `pieceNo` of the controller's active table.
    void SetValues(int pieceNo, GameController& wheelController);
};

}  // namespace vq::FortuneWheel
