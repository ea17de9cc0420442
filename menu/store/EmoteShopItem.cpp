/*
 * Fills the card from an emote record in its priced look, then lets SetEmoteBought lay the bought
 * look over it, the same path a purchase takes later.
 */
#include "menu/store/EmoteShopItem.h"

#include <string>

#include "menu/common/MenuSprites.h"

namespace vq::store {

void EmoteShopItem::Setup(const EmoteSO& emote, bool bought) {
    Id = emote.Id();
    CoinsPrice = emote.CoinsPrice();
    if (Emote) Emote->SetSprite(MenuSprites::Picture(emote.EmoteImg()));
    if (CoinsPriceTxt) CoinsPriceTxt->SetText(std::to_string(CoinsPrice));
    if (Bot && !BotSprites.empty()) Bot->SetSprite(BotSprites[0]);
    // Resetting the flag and the coin mark lets a card once bought be set up again as priced.
    isBought = false;
    if (CoinsIcon) CoinsIcon->SetActive(true);
    if (bought) SetEmoteBought();
}

void EmoteShopItem::SetEmoteBought() {
    isBought = true;
    if (Bot && BotSprites.size() > 1) Bot->SetSprite(BotSprites[1]);
    if (CoinsPriceTxt) CoinsPriceTxt->SetText("");
    if (CoinsIcon) CoinsIcon->SetActive(false);
}

}  // namespace vq::store
