/*
 * Moves the rematch prompt between its three states by switching buttons and text, and skips a
 * scene reference that is not set.
 */
#include "match_view/results/RematchPopup.h"

#include "engine/core/GameObject.h"

namespace vq {

void RematchPopup::ShowButtons(bool yesNo, bool leave) {
    for (engine::Button* b : {YesBtn.get(), NoBtn.get()})
        if (b) b->gameObject()->SetActive(yesNo);
    if (engine::Button* b = LeaveBtn.get()) b->gameObject()->SetActive(leave);
}

void RematchPopup::Open() {
    gameObject()->SetActive(true);
    // The text is left as it stands, so a first opening shows the builder's "REMATCH?".
    ShowButtons(true, false);
}

void RematchPopup::WaitingForOpponent() {
    ShowButtons(false, true);
    if (engine::Text* text = Text.get()) text->SetText("WAITING FOR OPPONENT");
}

void RematchPopup::OpponentLeave() {
    ShowButtons(false, false);
    if (engine::Text* text = Text.get()) text->SetText("OPPONENT LEAVE");
}

}  // namespace vq
