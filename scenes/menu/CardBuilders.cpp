/*
 * Builds the character cards of the menu and ties a character's id to its pictures.
 * BuildCharacterGrid lays out one card per id and has BuildCharacterCard create the widgets, store
 * them in a ChooseCharacterItem and wire the buttons. A card only reports presses: play and buy
 * both go to the caller's onPlay, the plus button to onPack, which the grid uses to open the
 * view's buy popup. Portrait paths come from CharacterPortrait, for the cards as well as for the
 * sprites that RegisterCharacterPictures offers by key.
 */
#include <memory>

#include "app/records/DataAssets.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSprites.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

using engine::Vector2;
namespace c = ui::colors;

const std::vector<Character>& CharacterTable() { return MenuHub::Table(&ApplicationController::Characters); }

// Each call makes a new graph, so no two cards share one. It holds three looping states and adds
// no transitions, so a look has to be played by its state name.
std::shared_ptr<engine::AnimatorController> CardBackgroundStates() {
    auto graph = std::make_shared<engine::AnimatorController>("ChooseCharacterBg");
    graph->AddState({.name = "ChooseCharacterBgIdle", .loop = true});
    graph->AddState({.name = "ChooseCharacterBgSilver", .loop = true});
    graph->AddState({.name = "ChooseCharacterBgGold", .loop = true});
    return graph;
}

}  // namespace

// An id outside the table falls back to a numbered path: with a table of 10, id 12 gives
// "Characters/Portraits/12". An empty table gives the numbered path for any id.
std::string CharacterPortrait(int id) {
    const auto& table = CharacterTable();
    if (id >= 0 && id < static_cast<int>(table.size())) return table[static_cast<std::size_t>(id)].PortraitImg();
    return "Characters/Portraits/" + std::to_string(id);
}

// These are asset keys, not picture paths; they are known to the loader only after
// RegisterCharacterPictures has run.
std::string CharacterColorBgKey(int id) { return "CharacterColorBg" + std::to_string(id); }
std::string CharacterImageKey(int id) { return "CharacterImage" + std::to_string(id); }

void RegisterCharacterPictures() {
    for (int id = 0; id < DataAssets::CharacterCount; ++id) {
        // The id is captured by value because the loader outlives the loop. The picture's path is
        // worked out when the loader runs, not at registration.
        engine::Assets::Register<engine::Sprite>(CharacterColorBgKey(id),
                                                 [id] { return MenuSprites::Picture("Characters/ColorBg/" + std::to_string(id)); });
        engine::Assets::Register<engine::Sprite>(CharacterImageKey(id),
                                                 [id] { return MenuSprites::Picture(CharacterPortrait(id)); });
    }
}

ChooseCharacterItem* BuildCharacterCard(int id, engine::RectTransform* parent, Vector2 position,
                                        std::function<void(ChooseCharacterItem*)> onPlay,
                                        std::function<void(int)> onPack) {
    engine::Image* bg = ui::Panel("Character" + std::to_string(id), parent, {240, 330}, position, c::Panel);
    engine::RectTransform* card = bg->rectTransform();
    auto* item = card->gameObject()->AddComponent<ChooseCharacterItem>();
    item->Bg = bg;
    for (int b = 0; b <= 3; ++b) item->BgSprites.push_back(MenuSprites::Picture("CharacterCard/Bg" + std::to_string(b)));
    // Order matters to whoever indexes the list: silver is 0, gold is 1.
    item->ClosedCharacterSprites = {MenuSprites::Picture("CharacterCard/ClosedSilver"),
                                    MenuSprites::Picture("CharacterCard/ClosedGold")};
    // A card carries the pictures of all the characters, not just its own. The four lists are
    // filled in step, so index k means the same character in each of them.
    for (int k = 0; k < DataAssets::CharacterCount; ++k) {
        item->CharacterSpritesActive.push_back(MenuSprites::Picture(CharacterPortrait(k)));
        item->CharacterSpritesInActive.push_back(MenuSprites::Picture(CharacterPortrait(k) + "Locked"));
        // The same magic cards as the match screen's.
        const std::string n = std::to_string(k);
        // The magic cards in their small form, with initials large enough to read on the card.
        item->AttackCardSprites.push_back(MenuSprites::Picture("Match/RedBadge" + n));
        item->SpecialCardSprites.push_back(MenuSprites::Picture("Match/BlueBadge" + n));
    }
    auto* animator = card->gameObject()->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(CardBackgroundStates());
    item->BgAnims = animator;
    // From the top: the name on the background's light strip, the portrait under it with the magic cards on
    // its lower corners, the play control at the bottom.
    item->CharacterName = ui::Label("CharacterName", card, {220, 36}, {0, 135}, "", 28, c::Ink);
    item->CharacterImg = ui::Panel("CharacterImg", card, {164, 164}, {0, 32}, engine::Color::white());
    item->AttackCardMagic = ui::Panel("AttackCardMagic", card, {64, 80}, {-84, -60}, engine::Color::white());
    item->SpecialCardMagic = ui::Panel("SpecialCardMagic", card, {64, 80}, {84, -60}, engine::Color::white());

    // The play controls sit inside the open look: a locked or closed card offers none.
    engine::RectTransform* active = ui::Box("ActiveState", card, {240, 330});
    item->ActiveState = active->gameObject();
    engine::Button* play = ui::Button("PlayAvailableBtn", active, {200, 56}, {0, -136}, "PLAY", c::Green, {});
    item->PlayAvailableBtn = play->gameObject();
    item->AvailableCount = ui::Label("AvailableCount", ui::Rect(play), {50, 50}, {75, 0}, "0", 30);
    // Lies exactly over the play button, so the two are alternatives and only one should show at a
    // time.
    engine::Button* buy = ui::Button("PlayBuyBtn", active, {200, 56}, {0, -136}, "", c::Orange, {});
    item->PlayBuyBtn = buy->gameObject();
    item->PriceTxt = ui::Label("PriceTxt", ui::Rect(buy), {200, 50}, {}, "0", 36, ui::CaptionOn(c::Orange));
    engine::Button* pack = ui::Button("PackBtn", active, {50, 50}, {94, 88}, "+", c::Gold, {});

    engine::RectTransform* locked = ui::Box("InActiveState", card, {240, 330});
    item->InActiveState = locked->gameObject();
    item->CupsLimit = ui::Label("CupsLimit", locked, {230, 50}, {0, -136}, "", 30, c::Red);
    // A new card starts in its open look, with the locked one hidden.
    locked->gameObject()->SetActive(false);

    engine::Ref<ChooseCharacterItem> self = item;
    // One handler serves both play and buy. It passes only the card, so the receiver has to tell a
    // free play from a paid one by the card's own state.
    auto choose = [self, onPlay] {
        if (self && onPlay) onPlay(self.get());
    };
    play->onClick().Add(choose, item);
    buy->onClick().Add(choose, item);
    // Unlike the handler above, this one passes the id fixed when the card was built.
    pack->onClick().Add(
        [id, onPack] {
            if (onPack) onPack(id);
        },
        item);
    return item;
}

// The returned cards are in id order, so the index in the list is the character's id.
std::vector<ChooseCharacterItem*> BuildCharacterGrid(engine::RectTransform* parent, float top,
                                                     std::function<void(ChooseCharacterItem*)> onPlay, MenuView* view) {
    engine::Ref<MenuView> viewRef = view;
    std::vector<ChooseCharacterItem*> cards;
    for (int id = 0; id < DataAssets::CharacterCount; ++id) {
        // Four cards a row, 20 units apart both ways. Id 5 is column 1, row 1: x = -390 + 260 =
        // -130, y = top - 350.
        const Vector2 at{-390.0f + 260.0f * static_cast<float>(id % 4), top - 350.0f * static_cast<float>(id / 4)};
        cards.push_back(BuildCharacterCard(id, parent, at, onPlay, [viewRef](int character) {
            if (viewRef) viewRef->OpenBuyCharacterPopup(character);
        }));
    }
    return cards;
}

}  // namespace vq::scenes
