// The match view's battle-royale hooks: each goes to the battle royale's part of the screen, but the hazards
// (sharks, storm, rain), which are the attack magics' own effects and go to the magics' part.

#include "match_view/game/GameView.h"
#include "match/models/GameModel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vq {

namespace {

int ModelRound(const GameModel* m) { return m ? m->Round() : 1; }

/// A banner or notice narrowed to the lane left of the table, its labels with it.
void LeftOfTable(const engine::Ref<engine::GameObject>& object) {
    constexpr float width = 640, x = -130;
    auto* rect = object ? engine::RectTransform::Of(object.get()) : nullptr;
    if (!rect) return;
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    for (engine::Text* label : object->GetComponentsInChildren<engine::Text>(true)) {
        auto* r = engine::RectTransform::Of(label->gameObject());
        if (r && r->sizeDelta().x > width - 40) r->SetSizeDelta({width - 40, r->sizeDelta().y});
    }
}

}  // namespace

void GameView::ShowBattleRoyaleTable() {
    BattleRoyaleView* screen = BattleRoyaleScreen.get();
    if (!screen) return;
    screen->Bind(battleRoyaleTable);
    // The table takes the right of the screen: what the match shows over the lane stands left of it.
    for (const auto& notice : {ChangeTurnPopup, OutOfBallsPopup, AdPopup}) LeftOfTable(notice);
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

void GameView::StartSharkAttack() {
    if (magicEffects) magicEffects->SetSharkAttack(true);
}

void GameView::ClearSharkAttack() {
    if (magicEffects) magicEffects->SetSharkAttack(false);
}

void GameView::SetStormEffect(bool playing) {
    if (magicEffects) magicEffects->SetEffect(MagicView::Effect::Storm, playing);
}

void GameView::SetRainEffect(bool playing) {
    if (magicEffects) magicEffects->SetEffect(MagicView::Effect::Rain, playing);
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
