/*
 * Fills a character card from the local profile and hands out free plays. Setup picks one of three
 * looks from games played, trophies and the unlocked list, then sets the background, the play
 * control, the price, the magic cards and the name. GrantFreePlay changes the profile but not the
 * card, so a card set up earlier still shows the old number of plays.
 */
#include "menu/characters/ChooseCharacterItem.h"

#include <algorithm>
#include <string>

#include "menu/common/MenuHub.h"

namespace vq {
namespace {

// An index outside the list gives no sprite, so the image is cleared instead of keeping the
// previous character's picture.
std::shared_ptr<engine::Sprite> At(const ChooseCharacterItem::Sprites& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

bool ChooseCharacterItem::IsCharacterUnlocked(int id) {
    Player* p = MenuHub::Player1();
    if (!p || !p->UnlockedCharacters) return false;
    const auto& list = *p->UnlockedCharacters;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Grants at most one play per call, in table order. With 500 cups and limits of 300, 400 and 900
// from entry 4 on, the first call gives entry 4, the second entry 5 and the third nothing, if none
// was unlocked or given before.
std::optional<int> ChooseCharacterItem::GrantFreePlay(Player& p, const std::vector<vq::Character>& characters) {
    auto holds = [](const List<int>& list, int id) {
        return list && std::find(list->begin(), list->end(), id) != list->end();
    };
    for (std::size_t i = 4; i < characters.size(); ++i) {
        const vq::Character& c = characters[i];
        if (c.CupsLimit() > p.Cups || holds(p.FreeUnlockedCharactersReceived, c.Id()) || holds(p.UnlockedCharacters, c.Id()))
            continue;
        MenuHub::AddPlays(p, c.Id(), 1);
        // The profile may have no list yet, so it is created at the first grant. The recorded id
        // keeps later calls from giving the same character again.
        if (!p.FreeUnlockedCharactersReceived) p.FreeUnlockedCharactersReceived = NewList<int>();
        p.FreeUnlockedCharactersReceived->push_back(c.Id());
        return c.Id();
    }
    return std::nullopt;
}

void ChooseCharacterItem::Setup(const vq::Character& character) {
    Character = character;
    Player* p = MenuHub::Player1();
    if (!p) return;
    const int id = character.Id();

    auto openLook = [&] {
        open_ = true;
        Show(ActiveState, true);
        Show(InActiveState, false);
        if (CharacterImg) CharacterImg->SetSprite(At(CharacterSpritesActive, id));
    };
    // From the tenth game on, trophies or the unlocked list decide, for the starting characters
    // too. Before that only the id counts: after 9 games id 3 is open and id 4 is closed, whatever
    // the trophies.
    if (p->GamesPlayed > 9) {
        if (p->Cups >= character.CupsLimit() || IsCharacterUnlocked(id)) {
            openLook();
        } else {
            open_ = false;
            Show(ActiveState, false);
            Show(InActiveState, true);
            if (CharacterImg) CharacterImg->SetSprite(At(CharacterSpritesInActive, id));
            if (CupsLimit) CupsLimit->SetText("OPEN ON " + std::to_string(character.CupsLimit()));
        }
    } else if (id <= 3) {
        openLook();
    } else {
        // A closed card hides both state objects and shows only its picture; background 2 takes
        // entry 0 and background 3 entry 1.
        open_ = false;
        Show(ActiveState, false);
        Show(InActiveState, false);
        if (CharacterImg) CharacterImg->SetSprite(At(ClosedCharacterSprites, character.BgId() - 2));
    }

    if (Bg) Bg->SetSprite(At(BgSprites, character.BgId()));
    if (BgAnims && BgAnims->hasController()) {
        if (character.BgId() == 2) BgAnims->Play("ChooseCharacterBgSilver");
        if (character.BgId() == 3) BgAnims->Play("ChooseCharacterBgGold");
    }

    // The two controls exclude each other, so exactly one is switched on for any number of plays.
    const int plays = MenuHub::PlaysLeft(*p, id);
    Show(PlayAvailableBtn, plays > 0);
    Show(PlayBuyBtn, plays <= 0);
    if (AvailableCount) AvailableCount->SetText(std::to_string(plays));
    if (PriceTxt) PriceTxt->SetText(std::to_string(character.Price()));

    if (AttackCardMagic) AttackCardMagic->SetSprite(At(AttackCardSprites, id));
    if (SpecialCardMagic) SpecialCardMagic->SetSprite(At(SpecialCardSprites, id));
    if (CharacterName) CharacterName->SetText(character.CharacterName());
}

}  // namespace vq
