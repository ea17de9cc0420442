#pragma once
// The character card of the choosing screens: open, locked behind a trophy limit or still closed to a new
// player; the plays left or the price of one play; the two magic cards and the name. The card has no input
// of its own: the choosing screen binds the play controls (which sit inside the open look) to its choice.

#include <memory>
#include <optional>
#include <vector>

#include "app/profile/Player.h"
#include "app/records/Character.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class ChooseCharacterItem : public engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    /// The play control shown while plays are left.
    engine::Ref<engine::GameObject> PlayAvailableBtn;
    /// The control with the price, shown when no plays are left.
    engine::Ref<engine::GameObject> PlayBuyBtn;
    engine::Ref<engine::GameObject> ActiveState, InActiveState;
    engine::Ref<engine::Text> AvailableCount, PriceTxt, CharacterName, CupsLimit;
    engine::Ref<engine::Animator> BgAnims;
    engine::Ref<engine::Image> Bg, CharacterImg, AttackCardMagic, SpecialCardMagic;
    /// Magic card pictures by character id.
    Sprites AttackCardSprites, SpecialCardSprites;
    /// Closed look of a premium character, by background id - 2.
    Sprites ClosedCharacterSprites;
    /// Card backgrounds by background id.
    Sprites BgSprites;
    /// Portraits in the open and in the locked look, by character id.
    Sprites CharacterSpritesActive, CharacterSpritesInActive;
    vq::Character Character;

    /// Fills the card for a character from the profile.
    void Setup(const vq::Character& character);
    /// True when the profile's unlocked list holds `id`.
    static bool IsCharacterUnlocked(int id);
    /// The free play the choosing screens give when their cards are set up: the first character after the four
    /// starting ones whose trophy limit the player has reached, neither unlocked nor given before, gets one
    /// play and is recorded as given. Returns its id (none when no character qualifies); the caller saves.
    static std::optional<int> GrantFreePlay(Player& player, const std::vector<vq::Character>& characters);

    /// The card shows its open look (false for locked and closed cards).
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace vq
