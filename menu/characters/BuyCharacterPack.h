#pragma once
// The popup that sells three plays of one character for its pack price in coins.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/characters/CharacterPicturesPopup.h"
#include "menu/frame/HeaderFooterElements.h"

namespace vq {

class BuyCharacterPack : public CharacterPicturesPopup {
public:
    BuyCharacterPack();

    /// Raised after a pack was bought.
    engine::Event<> UpdateCharactersCount;
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;
    engine::Ref<engine::Text> Cups, Coins, Price;
    engine::Ref<engine::GameObject> NotEnoughCoinsPopup, NotEnoughCoinsFrame;
    /// The pack price in force.
    int price = 0;

    static constexpr int PlaysPerPack = 3;

    void OnBuyClick();
    void OnCloseClick();
    void OpenNotEnoughCoinsPopup();
    void CloseNotEnoughCoinsPopup();
    void HideNotEnoughCoinsPopup();

protected:
    void OnPicturesReady() override;
};

}  // namespace vq
