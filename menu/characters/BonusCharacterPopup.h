#pragma once
// The bonus character popup: for a player out of coins and out of plays, three plays of the character with id
// 3, shown as three copies of its portrait flying to a point of the menu. The menu loads it by asset key on
// first need and keeps it for the menu visit.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "menu/characters/CharacterGrantServices.h"

namespace vq {

class BonusCharacterPopup : public engine::Component {
public:
    /// The portrait of character 3.
    engine::Ref<engine::Image> Character;
    /// Where the copies fly to; set by Open.
    engine::Ref<engine::GameObject> EndPoint;
    /// Raised when the popup has hidden itself at the end of the animation.
    engine::Event<> OnCLose;

    /// The character given, and how many plays of it.
    static constexpr int CharacterId = 3;
    static constexpr int Plays = 3;

    /// Shows the popup, ready to grant, with the copies to fly to `endPoint`.
    void Open(engine::GameObject* endPoint);
    /// The OK button: three plays of character 3, saved, then the animation. Once per opening.
    void OnOkBtnClick();
    /// The three-copy character fly; ends with the copies destroyed, OnCLose raised and the popup hidden.
    bool ShowAnim();

    /// The grant of this opening was made.
    bool isGranted() const { return granted_; }

    void SetServices(CharacterGrantServices* services) { services_ = services; }

private:
    CharacterGrantServices& Services() { return services_ ? *services_ : CharacterGrantServices::Game(); }
    /// The fly's end: `OnCLose`, then the popup hides.
    void OnAnimEnd();

    bool granted_ = false;
    CharacterGrantServices* services_ = nullptr;
};

}  // namespace vq
