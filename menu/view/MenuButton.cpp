/*
 * Keeps a mode button's look and its click in step with the player's cups, and sends an unlocked
 * click to the menu view's entry for that mode. The lock is worked out afresh by IsLocked for
 * both, so no lock state is stored that could go stale.
 */
#include "menu/view/MenuButton.h"

#include "engine/ui/Image.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"

namespace vq {

void MenuButton::Start() {
    if (HeaderFooterElements) HeaderFooterElements->UpdateCupsAndCoins.Add(this, &MenuButton::UpdateState);
    // The event reports later changes only, so the first look is set here.
    UpdateState();
}

void MenuButton::OnDestroy() {
    if (HeaderFooterElements) HeaderFooterElements->UpdateCupsAndCoins.Remove(this, &MenuButton::UpdateState);
}

bool MenuButton::IsLocked() const {
    Player* p = MenuHub::Player1();
    // A missing profile locks as -1 does. With a limit of 50, 49 cups lock and 50 open.
    return CupsLimit == -1 || !p || p->Cups < CupsLimit;
}

void MenuButton::UpdateState() {
    const bool locked = IsLocked();
    if (Btn)
        if (auto* image = Btn->GetComponent<engine::Image>()) image->SetSprite(BgSprites[locked ? 0 : 1]);
    if (Lock) Lock->SetActive(locked);
}

void MenuButton::OnMenuBtnClick() {
    vq::MenuView* view = MenuView.get();
    if (IsLocked()) {
        if (view) view->OpenCupsLimitPopup(CupsLimit);
        return;
    }
    if (!view) return;
    auto home = [this] {
        if (HeaderFooterElements) HeaderFooterElements->OnMenuBtnClick();
    };
    switch (GameType) {
        case GameType::Tournament:
            home();
            view->OpenTournamentPopup(8, false);
            break;
        case GameType::Blitz:
            home();
            view->OnBlitzBtnClick();
            break;
        // Unlike the other modes here, the friend match opens without the header's menu step.
        case GameType::FriendGame:
            view->OpenFriendMatch();
            break;
        case GameType::OneVsOneCasual:
            home();
            view->OnOneVsOneCasualBtnClick();
            break;
        case GameType::BattleRoyale:
            home();
            view->OnBattleRoyaleBtnClick();
            break;
        default:
            break;
    }
}

void MenuButton::PlayClickSound() { MenuSounds::Play("Click"); }

}  // namespace vq
