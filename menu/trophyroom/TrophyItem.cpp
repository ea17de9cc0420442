/*
 * Init keeps a copy of the entry and paints the widgets from it; a later tap sends that same copy
 * to the ShowInfo subscribers.
 */
#include "menu/trophyroom/TrophyItem.h"

namespace vq {

bool TrophyItem::ShowsCount(const TrophyRoomItem& entry) {
    return entry.TrophyType == TrophyType::Emblem ||
           (entry.TrophyType == TrophyType::RareTrophy && (entry.Id == 13 || entry.Id == 14));
}

void TrophyItem::Init(const TrophyRoomItem& entry) {
    data = entry;
    const bool counted = ShowsCount(entry);
    if (Count) Count->SetText(counted ? std::to_string(entry.Count) : "");
    // A counted trophy never won has the text "0", but its badge stays hidden.
    if (CountBg) CountBg->SetActive(counted && entry.Count != 0);
    const bool achieved = Achieved(entry);
    if (Image) Image->SetColor(achieved ? engine::Color::white() : Greyed);
    if (Animator) Animator->SetEnabled(achieved);
}

void TrophyItem::OnInfoBtnClick() {
    if (Sound) Sound("Click");
    ShowInfo.Invoke(data, Image ? Image->sprite() : nullptr);
}

}  // namespace vq
