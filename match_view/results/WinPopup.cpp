#include "match_view/results/WinPopup.h"

#include "engine/ui/RectTransform.h"

namespace vq {

void WinPopup::Open(const std::string& name, bool isWin) {
    const std::size_t look = isWin ? 1 : 0;
    if (engine::Image* bg = Bg.get()) bg->SetSprite(BgSprites[look]);
    if (engine::Image* stars = Stars.get()) stars->SetSprite(StarsSprites[look]);
    if (engine::Text* text = Text.get()) {
        // The name can be another device's player's: never markup.
        text->SetSupportRichText(false);
        text->SetText(name + (isWin ? "\nWINS!" : "\nLOSE!"));
    }
    // Two growth loops at once would fight over the width.
    if (show_) StopCoroutine(show_);
    show_ = StartCoroutine(Show());
}

engine::Routine WinPopup::Show() {
    engine::RectTransform* rect = engine::RectTransform::Require(gameObject());
    float width = 0;
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    while (width < FullWidth) {
        co_await engine::WaitForSeconds{0.01f};
        width += WidthStep;
        rect->SetSizeDelta({width, rect->sizeDelta().y});
    }
}

}  // namespace vq
