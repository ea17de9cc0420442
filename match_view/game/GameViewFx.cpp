// The match view's stickers, options panel, tutorial popup and swipe hint.

#include <string>

#include "engine/core/Random.h"
#include "match/models/GameModel.h"
#include "match_view/game/GameView.h"

namespace vq {

void GameView::ShowSticker() {
    if (gameModel) PickSticker(gameModel->PlayerTurnId());
}

// An id outside the player list is ignored, and a negative choice means no sticker and no cheer.
void GameView::PickSticker(int playerId) {
    if (!gameModel || playerId < 0 || playerId >= static_cast<int>(gameModel->Players.size())) return;
    const int id = ChooseSticker(gameModel->Player(playerId));
    if (id < 0) return;
    if (StickerAnimItem* sticker = Sticker.get()) sticker->ShowStiker(id);
    Services().PlaySFX("Cheer" + std::to_string(engine::EffectsRandom::Range(1, 5)));
}

void GameView::OpenOptions() {
    if (gameModel && gameModel->IsGameFinished) return;
    // The type needs its vq:: prefix because the member of the same name hides it here.
    if (vq::GameOptions* panel = GameOptions.get()) panel->OpenOptions();
}

bool GameView::IsOptionsOpen() const { return GameOptions && GameOptions->isOpen; }

// Counting comes before the step checks: from step 2, a counted call moves to 3 and calls
// BlueHoles at once, while reaching 8 schedules RedHoles two seconds later. An uncounted call at
// those steps triggers them again.
void GameView::OpenTutorialPopup(bool isCount) {
    vq::TutorialPopup* popup = TutorialPopup.get();
    if (!popup || popup->Ended()) return;
    if (isCount) ++popup->Step;
    popup->Open(gameModel && !gameModel->Players.empty() ? gameModel->Player(0).Score() : 0);
    if (popup->Step == 3) BlueHoles();
    if (popup->Step == 8) Invoke("RedHoles", 2.0f);
}

// A result of -1 means there is no tutorial popup.
int GameView::TutorialStep() const { return TutorialPopup ? TutorialPopup->Step : -1; }

void GameView::SetTutorialStep(int step) {
    if (vq::TutorialPopup* popup = TutorialPopup.get()) popup->Step = step;
}

void GameView::ShowHint() {
    if (vq::Hint* hint = Hint.get()) hint->ShowHint();
}

void GameView::HideHint() {
    if (vq::Hint* hint = Hint.get()) hint->HideHint();
}

}  // namespace vq
