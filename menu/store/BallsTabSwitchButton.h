#pragma once
// One sub-tab button of the store's balls panel: its active and inactive looks and the list it shows.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"

namespace vq::store {

class BallsTabSwitchButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> Active, Inactive, Tab;
    engine::Ref<engine::Image> Bg;
    /// 0 inactive, 1 active.
    std::vector<std::shared_ptr<engine::Sprite>> BgSprites;

    void SetState(bool active);
};

}  // namespace vq::store
