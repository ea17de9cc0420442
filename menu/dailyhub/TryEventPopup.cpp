/*
 * Takes an event's index from the shared set, fills the card with it, then polls that set and
 * closes itself once the set has ended. Update stays idle until Open has found a card and raised
 * the timer flag.
 */
#include "menu/dailyhub/TryEventPopup.h"

#include "menu/dailyhub/HubScreensPort.h"

namespace vq::Daily {

TryEventPopup::TryEventPopup() {
    BindMethod("Open", &TryEventPopup::Open);
    BindMethod("Close", &TryEventPopup::Close);
}

void TryEventPopup::Open() {
    if (!Events || !EventItem) return;
    id = Events->TryEventIndex();
    auto card = Events->CardAt(id);
    if (!card) return;
    gameObject()->SetActive(true);
    EventItem->Init(*card);
    isEventsTimerActive = true;
    // Run at once so the countdown is filled in on opening; a set already over closes the popup
    // here.
    Update();
}

void TryEventPopup::Close() {
    if (Port) Port->PlaySFX("CloseWindow");
    isEventsTimerActive = false;
    gameObject()->SetActive(false);
}

void TryEventPopup::Update() {
    if (!isEventsTimerActive || !Events) return;
    // The popup only reads the set: the hub renews it.
    if (Events->HasEnded()) {
        isEventsTimerActive = false;
        Close();
        return;
    }
    if (EventItem) EventItem->UpdateTimer(Events->TimeLeftText());
}

}  // namespace vq::Daily
