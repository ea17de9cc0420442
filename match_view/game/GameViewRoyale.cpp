// The match view's battle-royale hooks: each goes to the battle royale's part of the screen.

#include "match_view/game/GameView.h"
#include "match/models/GameModel.h"

namespace vq {

namespace {

int ModelRound(const GameModel* m) { return m ? m->Round() : 1; }

}  // namespace

void GameView::ShowBattleRoyaleTable() {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get()) screen->Bind(battleRoyaleTable);
}

void GameView::SetBattleRoyaleRedLine() {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get()) screen->SetBattleRoyaleRedLine(ModelRound(gameModel));
}

void GameView::OnBattleRoyaleRanked() {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get()) screen->Ranked(ModelRound(gameModel));
}

void GameView::SetCobraBlock(bool shown) {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get()) screen->SetCobraBlock(shown);
}

void GameView::BattleRoyalePopupFirstOpen(bool isActive) {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get(); screen && screen->BattleRoyalePopup)
        screen->BattleRoyalePopup->FirstOpen(isActive);
}

void GameView::BattleRoyalePopupPrepare() {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get(); screen && screen->BattleRoyalePopup)
        screen->BattleRoyalePopup->Prepare();
}

void GameView::BattleRoyalePopupSecondOpen(bool isActive) {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get(); screen && screen->BattleRoyalePopup)
        screen->BattleRoyalePopup->SecondOpen(isActive);
}

void GameView::BattleRoyalePopupSetTimer1(int value) {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get(); screen && screen->BattleRoyalePopup)
        screen->BattleRoyalePopup->SetTimer1(value);
}

void GameView::BattleRoyalePopupThirdOpen(bool isActive) {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get(); screen && screen->BattleRoyalePopup)
        screen->BattleRoyalePopup->ThirdOpen(isActive);
}

void GameView::ShowProjector() {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get()) screen->ShowProjector();
}

void GameView::HideProjector() {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get()) screen->HideProjector();
}

void GameView::FlashActive(bool isActive) {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get()) screen->FlashActive(isActive);
}

void GameView::SetInfinitiSignState(bool isActive) {
    if (BattleRoyaleView* screen = BattleRoyaleScreen.get()) screen->SetInfinitiSignState(isActive);
}

}  // namespace vq
