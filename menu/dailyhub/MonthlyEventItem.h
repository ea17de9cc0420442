#pragma once
// The world-tour card of the events tab: locked under 60 trophies, open for the day's match, counting down to
// the next UTC midnight after it, or working out the old season's result on the month's first day; the days
// left in the season and its name.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/daily/WorldTour.h"

namespace vq::Daily {

class MonthlyEventItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> ActiveState, InActiveState, PlayBtn, PlayTimerBtn, CalculatingResults;
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Text> TimeLeft, SeasonName, PlayBtnTxt;
    /// 0 locked, 1 played today, 2 playable.
    std::vector<std::shared_ptr<engine::Sprite>> BgSprites;
    /// The season's rules, shared with the hub; set by the hub.
    std::shared_ptr<WorldTour> Tour;

    void Show();
    bool isTimerActive = false;
    TourCard::Look Look() const { return look_; }

    void Update() override;

private:
    TourCard::Look look_ = TourCard::Look::Locked;
};

}  // namespace vq::Daily
