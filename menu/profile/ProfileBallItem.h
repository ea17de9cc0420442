#pragma once
// One ball cell of the Profile tab's ball collection: the ball's picture on the cell's button, greyed while
// the ball is not owned, and the marker of the ball used in matches.

#include <memory>
#include <string>

#include "app/records/BallSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Button.h"

namespace vq::profile {

class ProfileBallItem : public engine::Component {
public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::GameObject> Selector;
    int BallId = 0;
    bool isBought = false;
    /// The picture of a ball by its image name (the scene's loader; none keeps the button's picture).
    std::function<std::shared_ptr<engine::Sprite>(const std::string&)> LoadPicture;

    void Setup(const BallSO& ball, bool bought, bool isSelected);
};

}  // namespace vq::profile
