/*
 * Shows one calendar day by turning its result into an index into the layout's pictures.
 */
#include "menu/dailyhub/MonthlyEventCalendarItem.h"

#include <string>

namespace vq::Daily {

int MonthlyEventCalendarItem::SpriteOf(MonthlyEventGameResult result) {
    switch (result) {
        case MonthlyEventGameResult::Win: return 0;
        case MonthlyEventGameResult::Loose: return 1;
        case MonthlyEventGameResult::Miss: return 2;
        case MonthlyEventGameResult::None: break;
    }
    // None and values outside the enum share the not-played picture.
    return 3;
}

void MonthlyEventCalendarItem::Init(MonthlyEventGameResult result, int day) {
    result_ = result;
    if (Day) Day->SetText(std::to_string(day));
    const auto at = static_cast<std::size_t>(SpriteOf(result));
    // With fewer pictures than results, an index past the end leaves the present picture.
    if (Image && at < ImageSprites.size()) Image->SetSprite(ImageSprites[at]);
}

}  // namespace vq::Daily
