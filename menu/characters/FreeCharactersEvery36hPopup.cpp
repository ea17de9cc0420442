#include "menu/characters/FreeCharactersEvery36hPopup.h"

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
    if (isAnimActive || !runner) return false;
    isAnimActive = true;
    OnAnimEnd();  // DEV: the character fly comes here
    return true;
}

void FreeCharactersEvery36hPopup::OnAnimEnd() {
    isAnimActive = false;
    AnimComplete.Invoke();
    gameObject()->SetActive(false);
}

}  // namespace vq
