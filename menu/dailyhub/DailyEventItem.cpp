/*
 * Fills one event card from an EventCard and opens its competition on a click; Init keeps a copy
 * of the card, which OnPlayBtnClick later reads to choose the entry.
 */
#include "menu/dailyhub/DailyEventItem.h"

#include "menu/dailyhub/HubScreensPort.h"

namespace vq::Daily {

void DailyEventItem::Init(const EventCard& card) {
    card_ = card;
    filled_ = true;
    if (LockedText) LockedText->SetText(card.LockedText);
    if (PlayersCount) PlayersCount->SetText(card.PlayersCount);
    // An index without a sprite leaves the present background.
    if (Bg && card.Background >= 0 && card.Background < static_cast<int>(BgSprites.size()))
        Bg->SetSprite(BgSprites[static_cast<std::size_t>(card.Background)]);
    if (PrizeCoins) PrizeCoins->SetText(std::to_string(card.PrizeCoins));
    if (PrizeCups) PrizeCups->SetText(std::to_string(card.PrizeCups));
    if (Name) Name->SetText(card.Name);
    if (ActiveState) ActiveState->SetActive(card.Playable);
    if (LockedState) LockedState->SetActive(!card.Playable);
}

void DailyEventItem::UpdateTimer(const std::string& text) {
    if (Timer) Timer->SetText(text);
}

void DailyEventItem::OnPlayBtnClick() {
    // filled_ stops a click before Init, when card_ still holds its default values.
    if (!filled_ || !card_.Playable || !Port) return;
    Port->OpenEvent(DailyEvents::EntryFor(card_.Type));
}

}  // namespace vq::Daily
