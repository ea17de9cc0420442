/*
 * Dresses one ball cell from its record, and can be called again on the same cell when ownership
 * or selection changes.
 */
#include "menu/profile/ProfileBallItem.h"

#include "engine/ui/Image.h"
#include "menu/profile/ProfileLooks.h"

namespace vq::profile {

void ProfileBallItem::Setup(const BallSO& ball, bool bought, bool isSelected) {
    engine::Image* image = Btn ? Btn->GetComponent<engine::Image>() : nullptr;
    // The cell of the first ball keeps its own picture.
    if (image && ball.Id() != 0 && LoadPicture)
        if (auto sprite = LoadPicture(ball.BallImg())) image->SetSprite(sprite);
    BallId = ball.Id();
    isBought = bought;
    // White has to be set as well, to undo the grey once the ball is bought.
    if (image) image->SetColor(bought ? engine::Color::white() : Looks::NotOwned);
    if (Selector) Selector->SetActive(isSelected);
}

}  // namespace vq::profile
