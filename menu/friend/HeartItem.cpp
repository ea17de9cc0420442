/*
 * Draws one code heart by finding the letter's index in `colors` and using that index for the
 * sprites and the shared character alike.
 */
#include "menu/friend/HeartItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace vq {
namespace {

void Show(engine::Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

void Take(engine::Image* image, const HeartItem::Sprites& sprites, std::size_t index) {
    // A missing image or a sprite list that is too short leaves the picture unchanged.
    if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

}  // namespace

void HeartItem::SetHeart(const std::string& key) {
    Show(Heart.get(), true);
    Show(Shine.get(), true);
    const auto it = std::find(colors.begin(), colors.end(), key);
    if (it == colors.end()) return;
    // "G" gives index 1, so the three colour lists and `hearts` must keep one order.
    const auto index = static_cast<std::size_t>(it - colors.begin());
    Take(Bg.get(), BgSprites, index);
    Take(Heart.get(), HeartSprites, index);
    Take(Shine.get(), ShineSprites, index);
    HeartString = hearts[index];
}

void HeartItem::ResetHeart() {
    Show(Heart.get(), false);
    Show(Shine.get(), false);
    Take(Bg.get(), BgSprites, 3);
    HeartString.clear();
}

}  // namespace vq
