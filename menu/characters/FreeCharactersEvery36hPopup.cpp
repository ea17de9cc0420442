#include "menu/characters/FreeCharactersEvery36hPopup.h"

#include "menu/grants/CharacterFly.h"

namespace vq {
namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void FreeCharactersEvery36hPopup::Open(bool isStore, int trys) {
    gameObject()->SetActive(true);
    Show(StoreItems, isStore);
    Show(FreeCharacteItems, !isStore);
    Show(AdsBtn, trys != 0 && Services().IsRewardedAdLoaded());
    if (AdsBtnTxt) AdsBtnTxt->SetText(TriesLabel(trys));
}

bool FreeCharactersEvery36hPopup::ShowCharacterAnim(engine::Component* runner) {
    if (isAnimActive) return false;
    isAnimActive = true;
    auto* fly = GetComponent<CharacterFly>();
    engine::Ref<FreeCharactersEvery36hPopup> self = this;
    if (fly && Character) {
        fly->Character = Character->gameObject();
        fly->EndPoint = EndPos;
        if (fly->ShowCharacterAnim([self] { if (auto* popup = self.get()) popup->OnAnimEnd(); }, runner)) return true;
    }
    // No fly can start (the popup was built without one, or its runner is hidden): the grant is made, so the
    // popup still ends as after a fly.
    OnAnimEnd();
    return true;
}

void FreeCharactersEvery36hPopup::OnAnimEnd() {
    isAnimActive = false;
    AnimComplete.Invoke();
    gameObject()->SetActive(false);
}

}  // namespace vq
