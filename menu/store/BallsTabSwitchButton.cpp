/*
 * Switches the button's look and its list together, the inactive object being shown exactly when
 * the other two are hidden.
 */
#include "menu/store/BallsTabSwitchButton.h"

namespace vq::store {

void BallsTabSwitchButton::SetState(bool active) {
    if (Active) Active->SetActive(active);
    if (Tab) Tab->SetActive(active);
    if (Inactive) Inactive->SetActive(!active);
    const std::size_t i = active ? 1 : 0;
    if (Bg && i < BgSprites.size()) Bg->SetSprite(BgSprites[i]);
}

}  // namespace vq::store
