#include "menu/characters/BonusCharacterPopup.h"

#include "menu/grants/CharacterFly.h"

#include "menu/common/MenuHub.h"

namespace vq {

void BonusCharacterPopup::Open(engine::GameObject* endPoint) {
    EndPoint = endPoint;
    gameObject()->SetActive(true);
    // Undoes the grey of an earlier grant in this menu visit and forgets its copies.
    if (auto* fly = GetComponent<CharacterFly>()) fly->ResetLook();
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
    auto* fly = GetComponent<CharacterFly>();
    engine::Ref<BonusCharacterPopup> self = this;
    if (fly && Character) {
        fly->Character = Character->gameObject();
        fly->EndPoint = EndPoint;
        if (fly->ShowAnim([self] { if (auto* popup = self.get()) popup->OnAnimEnd(); })) return true;
    }
    // Without a fly the grant still ends as after one.
    OnAnimEnd();
    return false;
}

void BonusCharacterPopup::OnAnimEnd() {
    OnCLose.Invoke();
    gameObject()->SetActive(false);
}

}  // namespace vq
