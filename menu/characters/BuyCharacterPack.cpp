/*
 * Sells a pack of plays for coins. The base class loads the pictures, then OnPicturesReady works
 * out the price and fills in the balances, and OnBuyClick charges that same stored price. A
 * purchase changes the profile and saves it before the header is refreshed, listeners are told and
 * the popup closes. With too few coins nothing is charged and the popup stays open behind the
 * notice.
 */
#include "menu/characters/BuyCharacterPack.h"

#include <string>

#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/common/NotEnoughCoinsNotice.h"

namespace vq {

BuyCharacterPack::BuyCharacterPack() {
    BindMethod("HideNotEnoughCoinsPopup", &BuyCharacterPack::HideNotEnoughCoinsPopup);
}

void BuyCharacterPack::OnPicturesReady() {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    if (!hub || !p) return;
    // An id outside the character table gives price 0, which OnBuyClick refuses to sell at.
    price = Id >= 0 && Id < static_cast<int>(hub->Characters.size())
                ? hub->Characters[static_cast<std::size_t>(Id)].PackPrice()
                : 0;
    if (Price) Price->SetText(std::to_string(price));
    if (Coins) Coins->SetText(std::to_string(p->Coins));
    if (Cups) Cups->SetText(std::to_string(p->Cups));
}

void BuyCharacterPack::OnBuyClick() {
    MenuSounds::Play("Click");
    Player* p = MenuHub::Player1();
    // Only the shown popup sells, at the price it shows.
    if (!p || !gameObject()->activeSelf() || price <= 0) return;
    // A balance equal to the price is enough: 300 coins pay for a pack of 300 and leave 0.
    if (p->Coins < price) {
        OpenNotEnoughCoinsPopup();
        return;
    }
    p->Coins -= price;
    MenuHub::AddPlays(*p, Id, PlaysPerPack);
    MenuHub::SaveProfile();
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(true);
    UpdateCharactersCount.Invoke();
    Close();
}

void BuyCharacterPack::OnCloseClick() {
    MenuSounds::Play("CloseWindow");
    Close();
}

void BuyCharacterPack::OpenNotEnoughCoinsPopup() {
    NotEnoughCoinsNotice::Open(NotEnoughCoinsPopup.get(), NotEnoughCoinsFrame.get());
}

void BuyCharacterPack::CloseNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Close(*this, NotEnoughCoinsFrame.get()); }

void BuyCharacterPack::HideNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Hide(NotEnoughCoinsPopup.get()); }

}  // namespace vq
