#pragma once
// The hall of fame: one row per past world-tour season with its best players, the current season's name and
// the player's rank in it. Built once per menu visit when the hub first opens.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/daily/WorldTour.h"
#include "menu/dailyhub/HallOfFameItem.h"

namespace vq::Daily {

class HubScreensPort;

class HallOfFamePopup : public engine::Component {
public:
    HallOfFamePopup();

    /// The parent of the season rows, and the row template: makes row `index` under the parent.
    engine::Ref<engine::RectTransform> HallItemsParent;
    std::function<HallOfFameItem*(engine::RectTransform* parent, int index)> MakeRow;
    /// Player slots in one row of the layout.
    int SlotsPerRow = 3;
    engine::Ref<engine::Text> Season, Rank;
    std::shared_ptr<WorldTour> Tour;
    HubScreensPort* Port = nullptr;

    /// Builds the content once.
    void Init();
    void Open();
    void Close();

    bool isInitialized = false;
    const std::vector<engine::Ref<HallOfFameItem>>& Rows() const { return rows_; }

private:
    std::vector<engine::Ref<HallOfFameItem>> rows_;
};

}  // namespace vq::Daily
