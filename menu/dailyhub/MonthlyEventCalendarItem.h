#pragma once
// One day of the world tour's month calendar: its number and its result (won, lost, missed, not played).

#include <memory>
#include <vector>

#include "app/records/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq::Daily {

class MonthlyEventCalendarItem : public engine::Component {
public:
    engine::Ref<engine::Text> Day;
    engine::Ref<engine::Image> Image;
    /// 0 won, 1 lost, 2 missed, 3 not played.
    std::vector<std::shared_ptr<engine::Sprite>> ImageSprites;

    void Init(MonthlyEventGameResult result, int day);
    MonthlyEventGameResult Result() const { return result_; }

    /// The picture of a result.
    static int SpriteOf(MonthlyEventGameResult result);

private:
    MonthlyEventGameResult result_ = MonthlyEventGameResult::None;
};

}  // namespace vq::Daily
