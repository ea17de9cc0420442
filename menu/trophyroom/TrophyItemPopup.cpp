#include "menu/trophyroom/TrophyItemPopup.h"

#include "menu/trophyroom/TrophyItem.h"

namespace vq {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void TrophyItemPopup::Open(const std::string& text, bool isActive, std::shared_ptr<engine::Sprite> image) {
    gameObject()->SetActive(true);
    if (Text) {
        Text->SetSupportRichText(false);
        Text->SetText(text);
    }
    if (Trophy) {
        Trophy->SetSprite(std::move(image));
        Trophy->SetColor(isActive ? engine::Color::white() : TrophyItem::Greyed);
    }
    if (Animator) Animator->SetEnabled(isActive);
    Show(Particles, isActive);
    // Shown again for an achieved trophy: an unachieved one viewed before must not take them away.
    Show(Glow, isActive);
    Show(Orange, isActive);
}

void TrophyItemPopup::OnCloseBtnClick() {
    if (Sound) Sound("CloseWindow");
    gameObject()->SetActive(false);
}

}  // namespace vq
