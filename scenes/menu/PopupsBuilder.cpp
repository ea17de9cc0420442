/*
 * Builds the character-pack popup and the menu's own popups, and stores in the menu view the
 * objects it shows, hides and reads. BuildPopups first has the friend screen, the tournament and
 * the options built, then adds the name entry, the notices, the local game and the test panel. The
 * list of popups at its end is read back from the view's fields, so it must come after the steps
 * that set them. Most controls call the view directly, while those of the controller go through
 * its game object, because that component does not exist yet during building.
 */
#include <string>
#include <utility>
#include <vector>

#include "app/records/DataAssets.h"
#include "engine/core/GameObject.h"
#include "menu/characters/BuyCharacterPack.h"
#include "menu/controller/MenuController.h"
#include "menu/friend/FriendMatch.h"
#include "menu/view/MenuView.h"
#include "platform/backend/DisplayNameRule.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

// What a caller needs from a notice: the root to show and hide, and the label for messages that
// are set later.
struct NoticeParts {
    engine::GameObject* popup;
    engine::Text* text;
};

/// A popup with a message and a close control.
NoticeParts Notice(const std::string& name, engine::RectTransform* root, const std::string& text,
                   std::function<void()> close, const engine::Object* owner) {
    engine::RectTransform* frame = ui::Popup(name, root, {860, 520}, c::Panel);
    engine::Text* label = ui::Label("Text", frame, {800, 260}, {0, 80}, text, 44, c::Ink);
    ui::Button("CloseBtn", frame, {300, 100}, {0, -170}, "OK", c::Green, std::move(close), owner);
    // Returns the root, not the frame, since hiding the frame alone would leave the backdrop over
    // the screen.
    return {ui::PopupRoot(frame), label};
}

}  // namespace

BuyCharacterPack* BuildCharacterPack(engine::RectTransform* root, HeaderFooterElements* frame) {
    engine::RectTransform* panel = ui::Popup("BuyCharacterPopup", root, {860, 1100}, c::Panel);
    // The component is put on the popup's root, so the caller that receives it can reach the
    // object to show through it.
    auto* pack = ui::PopupRoot(panel)->AddComponent<BuyCharacterPack>();
    pack->HeaderFooterElements = frame;
    // Both panels are centred on the same point, the character after its background, which leaves
    // a border of 50 around the picture. They are plain white here; their sprites are not set by
    // this function.
    pack->ColorBg = ui::Panel("ColorBg", panel, {600, 600}, {0, 160}, engine::Color::white());
    pack->CharacterImg = ui::Panel("CharacterImg", panel, {500, 500}, {0, 160}, engine::Color::white());
    ui::Label("Title", panel, {800, 80}, {0, 500}, "3 PLAYS", 56, c::Ink);
    pack->Cups = ui::Label("Cups", panel, {300, 60}, {-200, -200}, "0", 40, c::Ink);
    pack->Coins = ui::Label("Coins", panel, {300, 60}, {200, -200}, "0", 40, c::Ink);
    // The caption is left empty because ui::Button does not return its label, and the pack must
    // hold the price label to change it.
    engine::Button* buy = ui::Button("BuyBtn", panel, {360, 110}, {0, -330}, "", c::Green,
                                     Call(pack, &BuyCharacterPack::OnBuyClick), pack);
    pack->Price = ui::Label("Price", ui::Rect(buy), {340, 100}, {}, "0", 48);
    ui::Button("CloseBtn", panel, {300, 100}, {0, -470}, "CLOSE", c::Red, Call(pack, &BuyCharacterPack::OnCloseClick),
               pack);
    // Both lists are filled in id order, so a character's id is its index in each. They hold asset
    // keys, not loaded pictures.
    for (int id = 0; id < DataAssets::CharacterCount; ++id) {
        pack->ColorBgSprites.push_back(CharacterColorBgKey(id));
        pack->CharacterImgSprites.push_back(CharacterImageKey(id));
    }
    // The notice is built inside the pack's panel, after its other controls, so it lies over them
    // and goes away with the pack. Its backdrop fills its parent, here the panel of 860 by 1100,
    // and not the whole screen.
    engine::RectTransform* notice = ui::Popup("NotEnoughCoinsPopup", ui::Fill("Notices", panel), {700, 400}, c::Panel);
    // Scaled to nothing at first, so showing the notice takes both an active root and a frame that
    // is scaled up. That is why the pack is given the two objects separately below.
    notice->transform()->SetLocalScale({0, 0, 0});
    ui::Label("Text", notice, {660, 160}, {0, 60}, "NOT ENOUGH COINS", 48, c::Ink);
    ui::Button("CloseBtn", notice, {260, 90}, {0, -110}, "OK", c::Green,
               Call(pack, &BuyCharacterPack::CloseNotEnoughCoinsPopup), pack);
    pack->NotEnoughCoinsPopup = ui::PopupRoot(notice);
    pack->NotEnoughCoinsFrame = notice->gameObject();
    return pack;
}

void BuildPopups(engine::RectTransform* root, MenuView* view, engine::GameObject* controllerObject) {
    // The controller's component is added after every part: its controls find it when pressed.
    auto onView = [view](void (MenuView::*op)()) { return Call(view, op); };
    auto onController = [controllerObject](void (MenuController::*op)()) { return CallOn(controllerObject, op); };

    // BuildFriendMatch returns its component while BuildTournament already returns an object, so
    // only the first needs the step to its game object.
    view->FriendMatch = BuildFriendMatch(root, view)->gameObject();
    view->MenuTournament = BuildTournament(root, view);
    // Sets the view's SettingsPopup, SideMenu and RatePopup; the first two are read again at the
    // end of this function.
    BuildOptions(root, view);

    // Name entry of the first start.
    engine::RectTransform* name = ui::Popup("EnterNamePopup", root, {900, 600}, c::Panel);
    ui::Label("Title", name, {860, 100}, {0, 200}, "ENTER YOUR NAME", 52, c::Ink);
    view->EnterNameFiled =
        ui::Field("EnterNameFiled", name, {760, 110}, {0, 40}, "NAME", platform::DisplayNameRule::MaxLength);
    ui::Button("ApplyBtn", name, {360, 110}, {0, -180}, "OK", c::Green, onView(&MenuView::OnApplyNameClick), view);
    view->EnterNamePopup = ui::PopupRoot(name);

    // The message starts empty because it depends on the error, so the view gets the label as well
    // as the popup.
    NoticeParts error = Notice("ApplyNameErrorPopup", root, "", onView(&MenuView::CloseApplyNameErrorPopup), view);
    view->ApplyNameErrorPopup = error.popup;
    view->ApplyNameErrorText = error.text;
    // The message is shown as plain characters, so markup in it cannot change how the line looks.
    error.text->SetSupportRichText(false);
    // The text is fixed, so just the popup is kept and its label is dropped.
    view->NoInternetConnectionPopup = Notice("NoInternetConnectionPopup", root, "NO INTERNET CONNECTION",
                                             onView(&MenuView::CloseNoInternetPopup), view)
                                          .popup;
    // As with the name error, the text is left empty and the label goes to the view, which has to
    // fill it in.
    NoticeParts cups = Notice("CupsLimitPoup", root, "", onView(&MenuView::CloseCupsLimitPopup), view);
    view->CupsLimitPoup = cups.popup;
    view->CupsLimitText = cups.text;

    // The local two-player game.
    engine::RectTransform* local = ui::Popup("LocalGamePopup", root, {1000, 1200}, c::Panel);
    ui::Label("Title", local, {900, 100}, {0, 500}, "2 PLAYERS", 56, c::Ink);
    // The two fields are 420 wide at 230 either side of the centre, which leaves 40 between them.
    // The pictures below use the same two columns.
    view->Player1Name =
        ui::Field("Player1Name", local, {420, 100}, {-230, 300}, "PLAYER 1", platform::DisplayNameRule::MaxLength);
    view->Player2Name =
        ui::Field("Player2Name", local, {420, 100}, {230, 300}, "PLAYER 2", platform::DisplayNameRule::MaxLength);
    // The event passes the entered text, but the view's setters take no argument, so the wrapper
    // drops it. Each wrapper holds its own copy of the bound call, as it runs long after this
    // function has returned.
    view->Player1Name->onEndEdit().Add([set = onView(&MenuView::SetPlayer1Name)](const std::string&) { set(); }, view);
    view->Player2Name->onEndEdit().Add([set = onView(&MenuView::SetPlayer2Name)](const std::string&) { set(); }, view);
    engine::Button* p1 = ui::Button("Player1Img", local, {360, 360}, {-230, 0}, "", engine::Color::white(),
                                    onView(&MenuView::SetPlayer1Character), view);
    engine::Button* p2 = ui::Button("Player2Img", local, {360, 360}, {230, 0}, "", engine::Color::white(),
                                    onView(&MenuView::SetPlayer2Character), view);
    // The button's own image serves as the player's picture, so one object both shows the
    // character and takes the press that changes it.
    view->Player1Img = p1->GetComponent<engine::Image>();
    view->Player2Img = p2->GetComponent<engine::Image>();
    // No owner is passed, unlike for the view's controls: the controller component that would be
    // named does not exist yet.
    ui::Button("StartBtn", local, {360, 110}, {0, -300}, "START", c::Green,
               onController(&MenuController::OnStartBtnClick));
    ui::Button("CloseBtn", local, {300, 100}, {0, -470}, "CLOSE", c::Red, onView(&MenuView::CloseLocalGamePopup), view);
    view->LocalGamePopup = ui::PopupRoot(local);

    // The debug handlers, on a panel no control of the game shows.
    engine::RectTransform* tests = ui::Popup("TestButtons", root, {900, 1400}, c::Panel);
    // Each row pairs a caption with the controller method it runs; the caption also becomes the
    // name of the button's object. A new handler needs just one more row here.
    const std::pair<const char*, void (MenuController::*)()> handlers[] = {
        {"TUTORIALTEST", &MenuController::TUTORIALTEST},
        {"FINISH MISSION", &MenuController::TEST_FINISH_CURRENT_DAILY_MISSION},
        {"STRONG BOT", &MenuController::SET_STRONG_BOT},
        {"SUPER HARD BOT", &MenuController::TEST_SETUP_SUPER_HARD_BOT},
        {"BLITZ TUTORIAL", &MenuController::SHOW_BLITZ_TUTORIAL},
        {"RESAVE TROPHY", &MenuController::TEST_RESAVE_TROPHY},
        {"RESET WORLD TOUR DAY", &MenuController::TEST_RESET_DAY_GAME_FOR_MONTHLY_EVENT},
        {"MAGIC READY", &MenuController::TEST_SHOW_MAGIC_READY_ANIM},
        {"TEST EVENT", &MenuController::TEST_SEND_TEST_EVENT},
    };
    // Nine rows go down in steps of 125, from 560 to -440. The panel ends at -700, so one more row
    // fits at -565, while the one after it would cross the edge.
    float y = 560;
    for (auto& [caption, op] : handlers) {
        ui::Button(caption, tests, {700, 100}, {0, y}, caption, c::Grey, onController(op));
        y -= 125;
    }
    view->TestButtons = ui::PopupRoot(tests);

    // The list takes the fields' values as they are now, so a popup set in the view later would be
    // missing from it. The rate prompt and the test panel are not in it.
    view->AllPopups = {view->SettingsPopup,
                       view->LocalGamePopup,
                       view->EnterNamePopup,
                       view->ApplyNameErrorPopup,
                       view->NoInternetConnectionPopup,
                       view->CupsLimitPoup,
                       view->FriendMatch,
                       view->MenuTournament,
                       view->SideMenu};
}

}  // namespace vq::scenes
