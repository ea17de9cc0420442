// The match view's stickers and options panel.

#include <string>

#include "engine/core/Random.h"
#include "match/models/GameModel.h"
#include "match_view/game/GameView.h"

namespace vq {

void GameView::ShowSticker() {
    if (gameModel) PickSticker(gameModel->PlayerTurnId());
}

void GameView::PickSticker(int playerId) {
    if (!gameModel || playerId < 0 || playerId >= static_cast<int>(gameModel->Players.size())) return;
    const int id = ChooseSticker(gameModel->Player(playerId));
    if (id < 0) return;
    if (StickerAnimItem* sticker = Sticker.get()) sticker->ShowStiker(id);
    Services().PlaySFX("Cheer" + std::to_string(engine::EffectsRandom::Range(1, 5)));
}

void GameView::OpenOptions() {
    if (gameModel && gameModel->IsGameFinished) return;
    if (vq::GameOptions* panel = GameOptions.get()) panel->OpenOptions();
}

bool GameView::IsOptionsOpen() const { return GameOptions && GameOptions->isOpen; }

}  // namespace vq
