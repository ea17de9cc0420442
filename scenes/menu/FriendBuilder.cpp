/*
 * Builds the screens for playing against a friend and wires them to a single FriendMatch
 * component. Five full-size screens fill the slots of FriendMatchPopups: character choice, create
 * or join, the host's code, code entry and versus. Buttons move between them through FriendMatch,
 * either by one of its methods or by passing a slot number to OpenSpecialScreen. A code is shown
 * as a row of coloured hearts, built the same way for the host and for the joining player. The
 * popup for too few coins stands beside the screens and not inside one, and the whole tree is left
 * inactive once built.
 */
#include <array>
#include <memory>
#include <string>

#include "app/records/DataAssets.h"
#include "engine/core/GameObject.h"
#include "match_view/card/MenuPlayerBuilder.h"
#include "menu/common/MenuSprites.h"
#include "menu/friend/FriendMatch.h"
#include "menu/friend/ServicesFriendLink.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

/// The versus cards: name, cups and flag.
constexpr MenuPlayerLook VersusCard{.score = false, .league = false, .search = false};

// Runs parallel to kHeartKeys: entry k names the art and the object of the key that enters letter
// k. The names become part of sprite paths such as "Friend/SlotRed", so they must match the art.
constexpr std::array<const char*, 3> kHeartColours = {"Red", "Green", "Blue"};
constexpr std::array<const char*, 3> kHeartKeys = {"R", "G", "B"};

// Makes a screen that fills its parent with one colour. All screens cover the same area, so just
// one of them should be active at a time.
engine::RectTransform* Screen(const std::string& name, engine::RectTransform* parent, engine::Color color) {
    engine::RectTransform* r = ui::Fill(name, parent);
    r->gameObject()->AddComponent<engine::Image>()->SetColor(color);
    return r;
}

/// The trophies and coins of the player at the top of a screen.
void Purse(engine::RectTransform* screen, FriendMatch* friendMatch) {
    ui::Picture("CupIcon", screen, {64, 64}, {-300, 880}, "Common/Cup");
    // Appended, not assigned, because both the choice and the create-or-join screens call this.
    // Cups and Coins end up with two labels each, and a change of balance has to reach both.
    friendMatch->Cups.emplace_back(ui::Label("Cups", screen, {200, 70}, {-170, 880}, "0", 44));
    ui::Picture("CoinIcon", screen, {64, 64}, {160, 880}, "Common/Coin");
    friendMatch->Coins.emplace_back(ui::Label("Coins", screen, {220, 70}, {300, 880}, "0", 44));
}

/// A heart of the code at `position`: its slot, the heart and the shine.
HeartItem* BuildHeart(engine::RectTransform* parent, const std::string& name, Vector2 position) {
    engine::Image* bg = ui::Picture(name, parent, {140, 140}, position, "Friend/SlotEmpty");
    auto* heart = bg->gameObject()->AddComponent<HeartItem>();
    heart->Bg = bg;
    // The shine is created before the heart so that it lies behind it.
    heart->Shine = ui::Picture("Shine", bg->rectTransform(), {140, 140}, {}, "Friend/ShineRed");
    heart->Heart = ui::Picture("Heart", bg->rectTransform(), {100, 100}, {0, -2}, "Friend/HeartRed");
    // The three lists share the colour order: 0 red, 1 green, 2 blue. BgSprites alone gets a
    // fourth entry after the loop, so index 3 is the empty slot.
    for (const char* colour : kHeartColours) {
        heart->BgSprites.push_back(MenuSprites::Picture(std::string("Friend/Slot") + colour));
        heart->HeartSprites.push_back(MenuSprites::Picture(std::string("Friend/Heart") + colour));
        heart->ShineSprites.push_back(MenuSprites::Picture(std::string("Friend/Shine") + colour));
    }
    heart->BgSprites.push_back(MenuSprites::Picture("Friend/SlotEmpty"));
    // Needs the sprite lists and pictures set above, so it stays the last step.
    heart->ResetHeart();
    return heart;
}

// Fills slot 0, the screen BuildFriendMatch opens first, and adds the rematch popup on top of it.
void BuildChoice(engine::RectTransform* root, FriendMatch* friendMatch, MenuView* view) {
    engine::RectTransform* choice = Screen("FriendChoice", root, c::Sky);
    friendMatch->FriendMatchPopups[0] = choice->gameObject();
    Purse(choice, friendMatch);
    ui::Label("Title", choice, {900, 90}, {0, 780}, "CHOOSE YOUR CHARACTER", 52);
    // The callbacks capture this reference and test it before use, so a press does nothing once
    // the component is gone.
    engine::Ref<FriendMatch> ref = friendMatch;
    const auto cards = BuildCharacterGrid(
        choice, 530,
        [ref](ChooseCharacterItem* chosen) {
            if (ref) ref->CharacterChoosen(chosen);
        },
        view);
    // The position in the grid is taken as the character's id. Each card goes into the full list
    // and into one of two groups: ids 0 to 3 are common and the rest premium, so card 3 is the
    // last common one and card 4 the first premium.
    for (std::size_t id = 0; id < cards.size(); ++id) {
        friendMatch->ChooseCharacterItems.emplace_back(cards[id]);
        (id < 4 ? friendMatch->ChooseCharacterCommonItems : friendMatch->ChooseCharacterPremiumItems).emplace_back(cards[id]);
    }
    ui::Button("BackBtn", choice, {300, 100}, {0, -860}, "BACK", c::Red, Call(friendMatch, &FriendMatch::CloseFriendMatch),
               friendMatch);

    // The rematch: waiting for the friend's choice, or the friend gone.
    engine::RectTransform* waiting = ui::Popup("OnRematchWaiting", choice, {860, 560}, c::Panel);
    ui::Picture("Emblem", waiting, {240, 160}, {0, 150}, "Friend/Emblem");
    friendMatch->RematchText = ui::Label("RematchText", waiting, {800, 90}, {0, -20}, "WAITING FOR OPPONENT", 48, c::Ink);
    friendMatch->RematchLeaveBtn = ui::Button("RematchLeaveBtn", waiting, {300, 100}, {0, -180}, "LEAVE", c::Red,
                                              Call(friendMatch, &FriendMatch::CancelRematch), friendMatch)
                                       ->gameObject();
    // What is kept is the popup's root, not the inner frame that ui::Popup returned and that the
    // parts were added to.
    friendMatch->OnRematchWaiting = ui::PopupRoot(waiting);
}

// Fills slot 1, from which the host goes on by CreateMatch and the guest by opening slot 3.
void BuildCreateOrJoin(engine::RectTransform* root, FriendMatch* friendMatch) {
    engine::RectTransform* screen = Screen("FriendCreateOrJoin", root, c::Sky);
    friendMatch->FriendMatchPopups[1] = screen->gameObject();
    Purse(screen, friendMatch);
    ui::Label("Title", screen, {900, 100}, {0, 640}, "PLAY A FRIEND", 60);
    ui::Picture("Emblem", screen, {480, 320}, {0, 340}, "Friend/Emblem");
    ui::Button("CreateBtn", screen, {560, 130}, {0, 40}, "CREATE MATCH", c::Green,
               Call(friendMatch, &FriendMatch::CreateMatch), friendMatch, 48);
    engine::Ref<FriendMatch> ref = friendMatch;
    ui::Button(
        "JoinBtn", screen, {560, 130}, {0, -140}, "JOIN MATCH", c::Orange,
        [ref] {
            if (ref) ref->OpenSpecialScreen(3);
        },
        friendMatch, 48);
    ui::Button(
        "BackBtn", screen, {300, 100}, {0, -860}, "BACK", c::Red,
        [ref] {
            if (ref) ref->OpenSpecialScreen(0);
        },
        friendMatch);
}

// Fills slot 2, where the host sees the code, can share it and waits. Its only way out by button
// is CANCEL, which goes through CancelMatchBtnClick and not straight to another screen.
void BuildCode(engine::RectTransform* root, FriendMatch* friendMatch) {
    engine::RectTransform* screen = Screen("FriendCode", root, c::Deep);
    friendMatch->FriendMatchPopups[2] = screen->gameObject();
    ui::Label("Title", screen, {900, 100}, {0, 600}, "YOUR MATCH CODE", 60);
    // Hearts are 140 wide and 160 apart. Starting at -400 centres a row of six, whose last heart
    // is at -400 + 160 * 5 = 400; a different CodeLength would need a different start.
    for (int i = 0; i < FriendMatch::CodeLength; ++i)
        friendMatch->HostHearts[static_cast<std::size_t>(i)] =
            BuildHeart(screen, "HostHeart" + std::to_string(i), {-400.0f + 160.0f * static_cast<float>(i), 330});
    ui::Label("Hint", screen, {960, 80}, {0, 130}, "SEND THE CODE TO YOUR FRIEND", 44);
    ui::Button("ShareBtn", screen, {420, 130}, {0, -60}, "SHARE", c::Green,
               Call(friendMatch, &FriendMatch::OnShareBtnClick), friendMatch, 48);
    ui::Label("Waiting", screen, {900, 80}, {0, -300}, "WAITING FOR YOUR FRIEND...", 44, c::Gold);
    ui::Button("CancelBtn", screen, {300, 100}, {0, -860}, "CANCEL", c::Red,
               Call(friendMatch, &FriendMatch::CancelMatchBtnClick), friendMatch);
}

// Fills slot 3, where the guest enters the code. The hearts stand at the same places as on the
// host's screen, so both players see the same row.
void BuildCodeEntry(engine::RectTransform* root, FriendMatch* friendMatch) {
    engine::RectTransform* screen = Screen("FriendJoin", root, c::Deep);
    friendMatch->FriendMatchPopups[3] = screen->gameObject();
    ui::Label("Title", screen, {900, 100}, {0, 600}, "ENTER THE CODE", 60);
    for (int i = 0; i < FriendMatch::CodeLength; ++i)
        friendMatch->JoinHearts[static_cast<std::size_t>(i)] =
            BuildHeart(screen, "JoinHeart" + std::to_string(i), {-400.0f + 160.0f * static_cast<float>(i), 330});
    engine::Ref<FriendMatch> ref = friendMatch;
    // Three keys stand 260 apart around the centre, at -260, 0 and 260. Each callback captures its
    // own copy of the letter, so the green key passes "G".
    for (std::size_t k = 0; k < kHeartKeys.size(); ++k) {
        const std::string key = kHeartKeys[k];
        engine::Button* b = ui::Button(
            std::string("Key") + kHeartColours[k], screen, {200, 200}, {-260.0f + 260.0f * static_cast<float>(k), 60}, "",
            engine::Color::white(),
            [ref, key] {
                if (ref) ref->HeratInputBtnClick(key);
            },
            friendMatch);
        // The key's art replaces the button's own picture; the white button colour leaves the art
        // untinted.
        b->GetComponent<engine::Image>()->SetSprite(MenuSprites::Picture(std::string("Friend/Key") + kHeartColours[k]));
    }
    ui::Button("ResetBtn", screen, {300, 110}, {-180, -180}, "RESET", c::Orange,
               Call(friendMatch, &FriendMatch::ResetHearts), friendMatch);
    ui::Button("JoinBtn", screen, {300, 110}, {180, -180}, "JOIN", c::Green,
               Call(friendMatch, &FriendMatch::OnJoinBtnClick), friendMatch);
    ui::Button(
        "BackBtn", screen, {300, 100}, {0, -860}, "BACK", c::Red,
        [ref] {
            if (ref) ref->OpenSpecialScreen(1);
        },
        friendMatch);

    // Made last and under this screen, so it covers the keys and buttons while shown and
    // disappears with the screen.
    engine::RectTransform* waiting = ui::Popup("OnJoinWaiting", screen, {860, 420}, c::Panel);
    ui::Picture("Emblem", waiting, {240, 160}, {0, 90}, "Friend/Emblem");
    ui::Label("Text", waiting, {800, 90}, {0, -90}, "WAITING FOR YOUR FRIEND...", 44, c::Ink);
    friendMatch->OnJoinWaiting = ui::PopupRoot(waiting);
}

// Fills slot 4 with the two player cards. It has no buttons, so the player can't leave from here
// by a press.
void BuildVersus(engine::RectTransform* root, FriendMatch* friendMatch) {
    engine::RectTransform* screen = Screen("FriendVersus", root, c::Deep);
    friendMatch->FriendMatchPopups[4] = screen->gameObject();
    ui::Label("Title", screen, {900, 100}, {0, 560}, "FRIEND MATCH", 60);
    friendMatch->Player1 = BuildMenuPlayer(screen, "Player", {-260, 100}, VersusCard);
    friendMatch->Player2 = BuildMenuPlayer(screen, "Friend", {260, 100}, VersusCard);
    ui::Picture("Versus", screen, {160, 160}, {0, 100}, "Lobby/CenterFound");
    ui::Label("GetReady", screen, {900, 80}, {0, -420}, "GET READY!", 56, c::Gold);
}

// Its parent is the root shared by the five screens and it is built after them, so it can appear
// over whichever one is open.
void BuildNotEnoughCoins(engine::RectTransform* root, FriendMatch* friendMatch) {
    engine::RectTransform* frame = ui::Popup("NotEnoughCoinsPopup", root, {800, 500}, c::Panel);
    friendMatch->NotEnoughCoinsPopup = ui::PopupRoot(frame);
    friendMatch->NotEnoughCoinsFrame = frame->gameObject();
    // The frame starts at zero scale and stays invisible until it is scaled up, even if its root
    // is active.
    frame->transform()->SetLocalScale({0, 0, 0});
    ui::Label("Text", frame, {760, 200}, {0, 80}, "NOT ENOUGH COINS", 56, c::Ink);
    ui::Button("CloseBtn", frame, {300, 100}, {0, -150}, "OK", c::Green,
               Call(friendMatch, &FriendMatch::CloseNotEnoughCoinsPopup), friendMatch);
}

}  // namespace

// Builds the whole friend flow under one object and returns its component. The order of the calls
// sets what is drawn on top, with the coins popup last.
FriendMatch* BuildFriendMatch(engine::RectTransform* root, MenuView* view) {
    engine::RectTransform* screenRoot = ui::Fill("FriendMatch", root);
    auto* friendMatch = screenRoot->gameObject()->AddComponent<FriendMatch>();
    friendMatch->link = std::make_unique<ServicesFriendLink>();
    BuildChoice(screenRoot, friendMatch, view);
    BuildCreateOrJoin(screenRoot, friendMatch);
    BuildCode(screenRoot, friendMatch);
    BuildCodeEntry(screenRoot, friendMatch);
    BuildVersus(screenRoot, friendMatch);
    BuildNotEnoughCoins(screenRoot, friendMatch);
    // Selects the choice screen, which needs the slots filled by the builders above. The root is
    // switched off only afterwards, so activating it later shows that screen.
    friendMatch->OpenSpecialScreen(0);
    screenRoot->gameObject()->SetActive(false);
    return friendMatch;
}

}  // namespace vq::scenes
