/*
 * Fills one piece of the wheel from the controller's tables. The wheel form picks the active table
 * and which amount is visible, while amounts and categories are filled in for both forms. The
 * category then selects the icon, which is also written back into the active table.
 */
#include "menu/wheel/PieceObject.h"

#include <string>

#include "menu/wheel/GameController.h"

namespace vq::FortuneWheel {

void PieceObject::SetValues(int pieceNo, GameController& wheelController) {
    index = pieceNo;
    const bool special = wheelController.isSpecialWheel;
    std::vector<PieceFeatures>& table = wheelController.wheel();
    // Checked before the cast, since a negative number would become a huge index.
    if (pieceNo < 0 || pieceNo >= static_cast<int>(table.size())) return;
    const auto i = static_cast<std::size_t>(pieceNo);
    if (backgroundImage) {
        // Pieces beyond the custom list fall back to the table: with 10 sprites, pieces 10 and 11
        // use their own colour.
        if (wheelController.useCustomBackgrounds && i < wheelController.CustomBackgrounds.size()) {
            backgroundImage->SetSprite(wheelController.CustomBackgrounds[i]);
            backgroundImage->SetColor(engine::Color::white());
        } else {
            backgroundImage->SetColor(table[i].backgroundColor);
            if (table[i].backgroundSprite) backgroundImage->SetSprite(table[i].backgroundSprite);
        }
    }
    if (rewardAmount) rewardAmount->gameObject()->SetActive(!special);
    if (specialRewardAmount) specialRewardAmount->gameObject()->SetActive(special);
    // The two tables may differ in length, so each is checked by itself.
    if (i < wheelController.PiecesOfWheel.size()) {
        rewardCategory = wheelController.PiecesOfWheel[i].rewardCategory;
        if (rewardAmount) rewardAmount->SetText(std::to_string(wheelController.PiecesOfWheel[i].rewardAmount));
    }
    if (i < wheelController.SpecialPiecesOfWheel.size()) {
        specialRewardCategory = wheelController.SpecialPiecesOfWheel[i].specialRewardCategory;
        if (specialRewardAmount)
            specialRewardAmount->SetText(std::to_string(wheelController.SpecialPiecesOfWheel[i].rewardAmount));
    }
    const auto& icons = special ? wheelController.specialCategoryIcons : wheelController.categoryIcons;
    for (const CategoryIcons& c : icons) {
        const bool match = special ? c.specialCategory == specialRewardCategory : c.category == rewardCategory;
        if (!match) continue;
        const int category = special ? static_cast<int>(specialRewardCategory) : static_cast<int>(rewardCategory);
        if (rewardIcon) {
            rewardIcon->SetSprite(c.rewardIcon);
            rewardIcon->rectTransform()->SetSizeDelta(IconSize(special, category, false));
        }
        // table is a reference, so this changes the controller's own entry; with duplicate
        // categories the last match wins.
        table[i].rewardIcon = c.rewardIcon;
    }
}

}  // namespace vq::FortuneWheel
