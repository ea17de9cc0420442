#pragma once
// One season of the hall of fame: its name and, slot by slot, the players stored for it with their portrait,
// flag, name and score. Slots without a player keep their empty look.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/daily/HallOfFameRows.h"

namespace vq::Daily {

class HubScreensPort;

class HallOfFameItem : public engine::Component {
public:
    /// One player's place in the row.
    struct HallOfFamePlayer {
        engine::Ref<engine::GameObject> Root;
        engine::Ref<engine::Image> Avatar, Flag;
        engine::Ref<engine::Text> Name, Score;
    };

    engine::Ref<engine::Text> Season;
    std::vector<HallOfFamePlayer> Players;

    void Init(const HallRow& row, HubScreensPort& port);
};

}  // namespace vq::Daily
