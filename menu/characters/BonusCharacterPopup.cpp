#include "menu/characters/BonusCharacterPopup.h"

#include "menu/common/MenuHub.h"

namespace vq {

void BonusCharacterPopup::Open(engine::GameObject* endPoint) {
    EndPoint = endPoint;
    gameObject()->SetActive(true);
    // Undoes the grey of an earlier grant in this menu visit.
    if (Character) Character->SetColor(engine::Color::white());
    granted_ = false;
}

void BonusCharacterPopup::OnOkBtnClick() {
    CharacterGrantServices& services = Services();
    Player* p = services.Player1();
    // A second tap while the copies fly grants nothing more.
    if (!p || granted_ || !gameObject()->activeInHierarchy()) return;
    granted_ = true;
    MenuHub::AddPlays(*p, CharacterId, Plays);
    services.SaveProfile();
    ShowAnim();
}

bool BonusCharacterPopup::ShowAnim() {
    OnAnimEnd();  // DEV: the character fly comes here
    return true;
}

void BonusCharacterPopup::OnAnimEnd() {
    OnCLose.Invoke();
    gameObject()->SetActive(false);
}

}  // namespace vq
