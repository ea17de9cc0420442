/*
 * Draws the world-tour card from a snapshot that the shared season rules work out. Show does the
 * whole redraw and decides whether the countdown runs; Update then refreshes only the countdown
 * text until the day's match is open again, and calls Show once more.
 */
#include "menu/dailyhub/MonthlyEventItem.h"

#include "menu/common/ScreenCalls.h"
#include "platform/time/DateTime.h"


namespace vq::Daily {

void MonthlyEventItem::Show() {
    if (!Tour) return;
    const TourCard card = Tour->Card();
    look_ = card.State;
    isTimerActive = card.CountdownOn;
    // Cleared on each pass, so a card that leaves the calculating look does not keep its notice.
    ScreenCalls::SetActive(CalculatingResults.get(), false);
    if (TimeLeft) TimeLeft->SetText(card.TimeLeft);
    // This look offers neither play control and returns early, leaving the background and season
    // name as they were.
    if (card.State == TourCard::Look::CalculatingResults) {
        ScreenCalls::SetActive(ActiveState.get(), true);
        ScreenCalls::SetActive(InActiveState.get(), false);
        ScreenCalls::SetActive(CalculatingResults.get(), true);
        ScreenCalls::SetActive(PlayBtn.get(), false);
        ScreenCalls::SetActive(PlayTimerBtn.get(), false);
        return;
    }
    const bool open = card.State != TourCard::Look::Locked;
    if (Bg && card.Background >= 0 && card.Background < static_cast<int>(BgSprites.size()))
        Bg->SetSprite(BgSprites[static_cast<std::size_t>(card.Background)]);
    if (open) {
        // Exactly one of the two controls is on while the card is open; a locked card leaves both
        // as they were.
        ScreenCalls::SetActive(PlayBtn.get(), !card.CountdownOn);
        ScreenCalls::SetActive(PlayTimerBtn.get(), card.CountdownOn);
    }
    ScreenCalls::SetActive(ActiveState.get(), open);
    ScreenCalls::SetActive(InActiveState.get(), !open);
    if (SeasonName) SeasonName->SetText(card.SeasonName);
    if (isTimerActive && PlayBtnTxt) PlayBtnTxt->SetText(Tour->CountdownText());
}

void MonthlyEventItem::Update() {
    if (!isTimerActive || !Tour) return;
    if (PlayBtnTxt) PlayBtnTxt->SetText(Tour->CountdownText());
    // The next UTC day opens the next match.
    if (!Tour->PlayedToday()) {
        isTimerActive = false;
        Show();
    }
}

}  // namespace vq::Daily
