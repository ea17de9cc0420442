/*
 * Builds the online lobby as a set of full-size screens under one root, and the popup that
 * announces a new character. BuildLobby creates the lobby component first and passes it to one
 * helper per screen, each of which stores its objects in the component's fields. The three
 * searches share the Players array: slots 0 and 1 are the regular search, 2 and 3 the battle
 * royale, 4 and 5 the world tour. The searches, the intro and the tutorial start hidden, the
 * choice of characters does not, and the root above them is hidden last. Buttons that leave the
 * lobby call MenuView; the others call the lobby or their own popup.
 */
#include <memory>

#include "app/records/DataAssets.h"
#include "engine/core/GameObject.h"
#include "match_view/card/MenuPlayerBuilder.h"
#include "menu/characters/CharacterUnlockedPopup.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/lobby/BattleRoyaleIntroPopup.h"
#include "menu/lobby/BlitzTutorial.h"
#include "menu/lobby/OnlineGamePopup.h"
#include "menu/common/MenuSprites.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

/// The lobby's player cards: name, cups, flag and league badge, with the search reel and no match score.
constexpr MenuPlayerLook LobbyCard{.score = false, .league = true, .search = true};

// Makes a node that fills its parent and gives it a plain coloured Image as background, so a
// screen covers whatever lies behind it.
engine::RectTransform* Screen(const std::string& name, engine::RectTransform* parent, engine::Color color) {
    engine::RectTransform* r = ui::Fill(name, parent);
    r->gameObject()->AddComponent<engine::Image>()->SetColor(color);
    return r;
}

// This screen is left active, unlike the searches, so it is what shows first once the lobby's root
// is switched on.
void BuildChoice(engine::RectTransform* lobbyRoot, OnlineGamePopup* lobby, MenuView* view) {
    engine::RectTransform* choice = Screen("ChooseCharactersScreen", lobbyRoot, c::Sky);
    lobby->ChooseCharactersScreen = choice->gameObject();
    ui::Label("Title", choice, {900, 100}, {0, 820}, "CHOOSE YOUR CHARACTER", 56);
    // The callback handed to the grid holds a Ref, so a card pressed after the lobby is gone is
    // ignored.
    engine::Ref<OnlineGamePopup> lobbyRef = lobby;
    const auto cards = BuildCharacterGrid(
        choice, 560,
        [lobbyRef](ChooseCharacterItem* chosen) {
            if (lobbyRef) lobbyRef->CharacterChoosen(chosen);
        },
        view);
    for (std::size_t id = 0; id < cards.size(); ++id) {
        // Each card goes into two lists: the full one, and by its index either the common one (0
        // to 3) or the premium one (4 and up). The split depends on the order in which the grid
        // returns its cards.
        lobby->ChooseCharacterItems.emplace_back(cards[id]);
        (id < 4 ? lobby->ChooseCharacterCommonItems : lobby->ChooseCharacterPremiumItems).emplace_back(cards[id]);
    }
    ui::Button("CloseBtn", choice, {300, 100}, {0, -860}, "BACK", c::Red, Call(view, &MenuView::CloseOnlineGamePopup),
               view);
}

void BuildRegularSearch(engine::RectTransform* lobbyRoot, OnlineGamePopup* lobby) {
    engine::RectTransform* search = Screen("OpponentSearchScreen", lobbyRoot, c::Deep);
    lobby->OpponentSearchScreen = search->gameObject();
    lobby->Players[0] = BuildMenuPlayer(search, "Player", {-260, 100}, LobbyCard);
    lobby->Players[1] = BuildMenuPlayer(search, "Opponent", {260, 100}, LobbyCard);
    lobby->CenterImg = ui::Panel("CenterImg", search, {140, 140}, {0, 100}, c::Gold);
    // Reads the first centre picture, so BuildLobby must have filled CenterImgSprites before this
    // runs.
    lobby->CenterImg->SetSprite(lobby->CenterImgSprites[0]);
    lobby->OpponentSearchText =
        ui::Label("OpponentSearchText", search, {900, 80}, {0, 500}, "SEARCHING...", 56)->gameObject();
    engine::Ref<OnlineGamePopup> ref = lobby;
    // Closing and opening again takes the player back to the lobby's opening state instead of out
    // to the menu. The cancel buttons of the other two searches leave the lobby through MenuView.
    lobby->Cancel = ui::Button(
                        "Cancel", search, {300, 100}, {0, -500}, "CANCEL", c::Red,
                        [ref] {
                            if (!ref) return;
                            ref->Close();
                            ref->Open();
                        },
                        lobby)
                        ->gameObject();
    // Takes the same place as the Cancel button, so it starts hidden and the two are meant to be
    // swapped.
    lobby->OpponentFoundBot =
        ui::Label("OpponentFoundBot", search, {900, 80}, {0, -500}, "OPPONENT FOUND", 56, c::Gold)->gameObject();
    lobby->OpponentFoundBot->SetActive(false);
    search->gameObject()->SetActive(false);
}

// Uses Players slots 2 and 3. Its cancel button isn't stored, so the lobby has no handle to hide
// it, unlike those of the other two searches.
void BuildBattleRoyaleSearch(engine::RectTransform* lobbyRoot, OnlineGamePopup* lobby, MenuView* view) {
    engine::RectTransform* search = Screen("BattleRoyaleSearch", lobbyRoot, c::Deep);
    lobby->BattleRoyaleSearch = search->gameObject();
    lobby->Players[2] = BuildMenuPlayer(search, "BattleRoyalePlayer", {-260, 0}, LobbyCard);
    lobby->Players[3] = BuildMenuPlayer(search, "BattleRoyaleOpponent", {260, 0}, LobbyCard);
    lobby->CenterImgBattleRoyale = ui::Picture("CenterImgBattleRoyale", search, {140, 140}, {0, 0}, "Lobby/CenterSearching");
    lobby->BattleRoyaleKnife = ui::Picture("Knife", search, {40, 200}, {-80, 420}, "Lobby/Knife")->gameObject();
    lobby->BattleRoyaleFork = ui::Picture("Fork", search, {40, 200}, {80, 420}, "Lobby/Fork")->gameObject();
    // A starting text only; the rules line below starts empty.
    lobby->BattleRoyaleSearchText = ui::Label("BattleRoyaleSearchText", search, {400, 80}, {0, 620}, "1/10", 56);
    lobby->BattleRoyaleRulesText = ui::Label("BattleRoyaleRulesText", search, {1000, 120}, {0, 730}, "", 40);
    ui::Button("CancelBattleRoyale", search, {300, 100}, {0, -500}, "CANCEL", c::Red,
               Call(view, &MenuView::CloseOnlineGamePopup), view);
    search->gameObject()->SetActive(false);
}

void BuildWorldTourSearch(engine::RectTransform* lobbyRoot, OnlineGamePopup* lobby, MenuView* view) {
    engine::RectTransform* search = Screen("WorldTourSearch", lobbyRoot, c::Deep);
    lobby->WorldTourSearch = search->gameObject();
    lobby->Players[4] = BuildMenuPlayer(search, "WorldTourPlayer", {-260, 0}, LobbyCard);
    lobby->Players[5] = BuildMenuPlayer(search, "WorldTourOpponent", {260, 0}, LobbyCard);
    // The globe built below stands at the same point, (260, 0), so the opponent's card is hidden
    // while the globe holds its place.
    lobby->Players[5]->gameObject()->SetActive(false);
    lobby->CenterImgWorldTour = ui::Picture("CenterImgWorldTour", search, {140, 140}, {0, 0}, "Lobby/CenterSearching");
    lobby->WorldTourAnim = ui::Picture("WorldTourAnim", search, {300, 300}, {260, 0}, "Lobby/Globe")->gameObject();
    lobby->WorldTourPlane = ui::Picture("Plane", search, {120, 60}, {0, 420}, "Lobby/Plane")->gameObject();
    lobby->CancelWorldTour = ui::Button("CancelWorldTour", search, {300, 100}, {0, -500}, "CANCEL", c::Red,
                                        Call(view, &MenuView::CloseOnlineGamePopup), view)
                                 ->gameObject();
    // Shares its place with CancelWorldTour, both at (0, -500), and so starts hidden, as in the
    // regular search.
    lobby->OpponentFoundBotWorldTour =
        ui::Label("OpponentFoundBotWorldTour", search, {900, 80}, {0, -500}, "OPPONENT FOUND", 56, c::Gold)
            ->gameObject();
    lobby->OpponentFoundBotWorldTour->SetActive(false);
    search->gameObject()->SetActive(false);
}

void BuildNotEnoughCoins(engine::RectTransform* lobbyRoot, OnlineGamePopup* lobby) {
    engine::RectTransform* frame = ui::Popup("NotEnoughCoinsPopup", lobbyRoot, {800, 500}, c::Panel);
    // Both the root and the frame are kept: the root switches the popup on and off, the frame is
    // what gets scaled.
    lobby->NotEnoughCoinsPopup = ui::PopupRoot(frame);
    lobby->NotEnoughCoinsFrame = frame->gameObject();
    // At scale zero the frame can't be seen even when the root is active, so whatever opens the
    // popup must also scale the frame up.
    frame->transform()->SetLocalScale({0, 0, 0});
    ui::Label("Text", frame, {760, 200}, {0, 80}, "NOT ENOUGH COINS", 56, c::Ink);
    ui::Button("CloseBtn", frame, {300, 100}, {0, -150}, "OK", c::Green,
               Call(lobby, &OnlineGamePopup::CloseNotEnoughCoinsPopup), lobby);
}

void BuildIntro(engine::RectTransform* lobbyRoot, OnlineGamePopup* lobby, MenuView* view) {
    engine::RectTransform* intro = Screen("BattleRoyaleIntro", lobbyRoot, c::Deep);
    auto* popup = intro->gameObject()->AddComponent<BattleRoyaleIntroPopup>();
    // The order is 10, 20 and 40 players; an index into this list has to follow it.
    popup->TypeSprites = {MenuSprites::Picture("BattleRoyale/Players10"), MenuSprites::Picture("BattleRoyale/Players20"),
                          MenuSprites::Picture("BattleRoyale/Players40")};
    // A white panel without a picture at first; white leaves the colours of a sprite set later
    // unchanged.
    popup->Type = ui::Panel("Type", intro, {300, 300}, {0, 450}, engine::Color::white());
    popup->Rules = ui::Label("Rules", intro, {1000, 120}, {0, 220}, "", 40);
    // The prizes by place, under the pictures of what they are.
    ui::Picture("CupsHead", intro, {64, 64}, {-60, 128}, "Common/Cup");
    ui::Picture("CoinsHead", intro, {64, 64}, {200, 128}, "Common/Coin");
    for (int place = 0; place < 3; ++place) {
        // Rows go down by 130, so the three places stand at y = 60, -70 and -200. The columns at x
        // = -60 and x = 200 line up with the cup and coin pictures above them.
        const float y = 60.0f - 130.0f * static_cast<float>(place);
        ui::Label("Place" + std::to_string(place + 1), intro, {100, 80}, {-300, y}, std::to_string(place + 1), 48);
        // Slots count from 0 while the label shows place + 1, so first place is Cups[0] and
        // Coins[0].
        popup->Cups[static_cast<std::size_t>(place)] = ui::Label("Cups", intro, {200, 80}, {-60, y}, "0", 48, c::Gold);
        popup->Coins[static_cast<std::size_t>(place)] =
            ui::Label("Coins", intro, {200, 80}, {200, y}, "0", 48, c::Orange);
    }
    ui::Button("PlayBtn", intro, {360, 110}, {0, -420}, "PLAY", c::Green, Call(lobby, &OnlineGamePopup::Open), lobby);
    ui::Button("CloseBtn", intro, {300, 100}, {0, -600}, "BACK", c::Red, Call(view, &MenuView::CloseOnlineGamePopup),
               view);
    intro->gameObject()->SetActive(false);
    lobby->BattleRoyaleIntro = popup;
}

void BuildBlitzOverlay(engine::RectTransform* lobbyRoot, OnlineGamePopup* lobby) {
    engine::RectTransform* overlay = ui::Fill("BlitzTutorial", lobbyRoot);
    overlay->gameObject()->AddComponent<engine::Image>()->SetColor(c::Backdrop);
    auto* tutorial = overlay->gameObject()->AddComponent<BlitzTutorial>();
    engine::Image* textBg = ui::Panel("TextBg", overlay, {1000, 200}, {0, -300}, c::Panel);
    tutorial->TextBg = textBg->gameObject();
    tutorial->Text = ui::Label("Text", textBg->rectTransform(), {960, 180}, {}, "", 48, c::Ink);
    // Keeps the steps' transforms for the second loop, which needs them as parents for the circles
    // and arrows.
    std::vector<engine::RectTransform*> steps;
    for (int s = 0; s < 5; ++s) {
        engine::Image* step = ui::Picture("Step" + std::to_string(s), overlay, {800, 500}, {0, 300},
                                          "Blitz/Step" + std::to_string(s));
        // All five steps lie at the same point, so each starts hidden and they are to be shown one
        // at a time.
        step->gameObject()->SetActive(false);
        tutorial->Steps.emplace_back(step->gameObject());
        steps.push_back(step->rectTransform());
    }
    // Each pointer stands in the step it points in (the fourth one in the last step): it shows with it.
    for (int k = 0; k < 4; ++k) {
        // k = 0, 1, 2, 3 goes to steps 0, 1, 2, 4, so step 3 has no pointer. Circles[3] and
        // Arrows[3] therefore belong to Steps[4]: a pointer's index is not always its step's
        // index.
        engine::RectTransform* in = steps[static_cast<std::size_t>(k == 3 ? 4 : k)];
        tutorial->Circles.emplace_back(ui::Picture("Circle" + std::to_string(k), in, {150, 150}, {0, -60}, "Lobby/Ring")->gameObject());
        tutorial->Arrows.emplace_back(ui::Picture("Arrow" + std::to_string(k), in, {80, 80}, {0, 110}, "Menu/TipArrow")->gameObject());
    }
    ui::Button("NextBtn", overlay, {300, 100}, {0, -600}, "NEXT", c::Green,
               Call(tutorial, &BlitzTutorial::OnNextBtnClick), tutorial);
    overlay->gameObject()->SetActive(false);
    lobby->BlitzTutorial = tutorial;
}

}  // namespace

// Can be built under any parent; BuildLobby makes one for itself. The component sits on the
// popup's root, the pictures under the frame.
CharacterUnlockedPopup* BuildCharacterUnlockedPopup(engine::RectTransform* parent) {
    engine::RectTransform* frame = ui::Popup("CharacterUnlockedPopup", parent, {800, 900}, c::Panel);
    engine::GameObject* root = ui::PopupRoot(frame);
    auto* popup = root->AddComponent<CharacterUnlockedPopup>();
    popup->ColorBg = ui::Panel("ColorBg", frame, {600, 600}, {0, 100}, engine::Color::white());
    popup->CharacterImg = ui::Panel("CharacterImg", frame, {500, 500}, {0, 100}, engine::Color::white());
    ui::Label("Text", frame, {760, 80}, {0, -260}, "NEW CHARACTER UNLOCKED", 48, c::Ink);
    for (int id = 0; id < DataAssets::CharacterCount; ++id) {
        // Both lists are filled in order of id, so a character's id is the index of its background
        // and of its picture. They must keep the same length.
        popup->ColorBgSprites.push_back(CharacterColorBgKey(id));
        popup->CharacterImgSprites.push_back(CharacterImageKey(id));
    }
    ui::Button("OkBtn", frame, {300, 100}, {0, -380}, "OK", c::Green, Call(popup, &CharacterUnlockedPopup::OnOkClick),
               popup);
    return popup;
}

// The component is made before any screen because the helpers write into it, and the root is
// hidden only after everything stands under it.
OnlineGamePopup* BuildLobby(engine::RectTransform* root, HeaderFooterElements* frame, MenuView* view) {
    engine::RectTransform* lobbyRoot = ui::Fill("OnlineGamePopup", root);
    auto* lobby = lobbyRoot->gameObject()->AddComponent<OnlineGamePopup>();
    lobby->HeaderFooterElements = frame;
    // Index 0 is the searching picture, 1 the found one. Must stay above BuildRegularSearch, which
    // reads element 0.
    lobby->CenterImgSprites = {MenuSprites::Picture("Lobby/CenterSearching"), MenuSprites::Picture("Lobby/CenterFound")};
    BuildChoice(lobbyRoot, lobby, view);
    BuildRegularSearch(lobbyRoot, lobby);
    BuildBattleRoyaleSearch(lobbyRoot, lobby, view);
    BuildWorldTourSearch(lobbyRoot, lobby, view);
    BuildIntro(lobbyRoot, lobby, view);
    BuildBlitzOverlay(lobbyRoot, lobby);
    BuildNotEnoughCoins(lobbyRoot, lobby);
    lobby->CharacterUnlockedPopup = BuildCharacterUnlockedPopup(lobbyRoot);
    lobbyRoot->gameObject()->SetActive(false);
    return lobby;
}

}  // namespace vq::scenes
