#pragma once
// The free character popup: one character's portrait and a claim, in the store's variant (the store bonus's
// texts) or the periodic offer's (the menu's free character every 120 hours, with a re-roll button while
// re-rolls are left and a rewarded ad is loaded). The popup only shows and animates; the draw, the grant and
// the re-roll belong to whoever opened it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/characters/CharacterGrantServices.h"

namespace vq {

class FreeCharactersEvery36hPopup : public engine::Component {
public:
    /// Raised when the character fly has ended, before the popup hides itself.
    engine::Event<> AnimComplete;
    /// The character's portrait; its sprite is set by the opener.
    engine::Ref<engine::Image> Character;
    /// Texts and buttons of the store variant and of the periodic offer.
    engine::Ref<engine::GameObject> StoreItems, FreeCharacteItems;
    /// Where the portrait flies to.
    engine::Ref<engine::GameObject> EndPos;
    /// The re-roll button and its label of re-rolls left.
    engine::Ref<engine::GameObject> AdsBtn;
    engine::Ref<engine::Text> AdsBtnTxt;
    /// The character fly runs.
    bool isAnimActive = false;

    /// Shows the popup in the store variant or the periodic one with `trys` re-rolls left.
    void Open(bool isStore, int trys);
    /// The character fly to `EndPos`, run on `runner` (a component that outlives the popup's hiding); it ends
    /// with `AnimComplete` raised and the popup hidden. False when a fly runs already or none can start.
    bool ShowCharacterAnim(engine::Component* runner);

    /// The label of the re-roll button for `trys` re-rolls left.
    static std::string TriesLabel(int trys) { return std::to_string(trys) + " LEFT"; }

    /// The services it reads (the ads' state); the game's when none is set.
    void SetServices(CharacterGrantServices* services) { services_ = services; }

private:
    CharacterGrantServices& Services() { return services_ ? *services_ : CharacterGrantServices::Game(); }
    /// The fly's end: `AnimComplete`, then the popup hides.
    void OnAnimEnd();

    CharacterGrantServices* services_ = nullptr;
};

}  // namespace vq
