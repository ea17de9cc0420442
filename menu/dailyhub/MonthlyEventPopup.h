#pragma once
// The world-tour popup: the current month's calendar of results, the player's rank, and the control that
// starts the day's match (a countdown to the next UTC midnight once it is played).

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/daily/WorldTour.h"
#include "menu/dailyhub/MonthlyEventCalendarItem.h"

namespace vq::Daily {

class HubScreensPort;

class MonthlyEventPopup : public engine::Component {
public:
    MonthlyEventPopup();

    /// The parent of the day cells, and the cell template: makes cell `index` (0-based) under the parent.
    engine::Ref<engine::RectTransform> Calendar;
    std::function<MonthlyEventCalendarItem*(engine::RectTransform* parent, int index)> MakeCell;
    engine::Ref<engine::GameObject> PlayBtn, PlayTimerBtn;
    engine::Ref<engine::Text> PlayBtnTxt, SeasonName, SeasonNameCalendar, Rank;
    std::shared_ptr<WorldTour> Tour;
    HubScreensPort* Port = nullptr;

    void Open();
    void ShowCalendar();
    void Close();
    /// The play control: the day's match, when the season lets the player play today.
    void OnPlayBtnClick();

    bool isTimerActive = false;
    const std::vector<engine::Ref<MonthlyEventCalendarItem>>& Cells() const { return calendarItems; }

    void Update() override;

private:
    std::vector<engine::Ref<MonthlyEventCalendarItem>> calendarItems;
};

}  // namespace vq::Daily
