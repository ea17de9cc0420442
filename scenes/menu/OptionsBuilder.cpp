// The settings panel (the music, sound and vibration switches, the name change, the id and version, the
// links), the side menu that slides in from the right (invite, support, free coins) and the rate prompt of the
// popup chain, each wired to the menu view.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "menu/common/MenuSprites.h"
#include "menu/options/HubOptionsPort.h"
#include "menu/options/MenuOptions.h"
#include "menu/options/RatePopup.h"
#include "menu/options/SideMenu.h"
#include "menu/view/MenuView.h"
#include "platform/backend/DisplayNameRule.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;
using options::MenuOptions;
using options::RatePopup;
using options::SideMenu;

/// A switch row: its caption and the on and off looks on one place (pressing the one shown turns it over).
void SwitchRow(engine::RectTransform* frame, MenuOptions* panel, const std::string& caption, float y,
               const std::string& onPicture, const std::string& offPicture, void (MenuOptions::*change)(bool),
               engine::Ref<engine::GameObject> MenuOptions::*on, engine::Ref<engine::GameObject> MenuOptions::*off,
               const std::string& name) {
    // The name prefixes the three objects of the row: "Music" gives MusicCaption, MusicOn and
    // MusicOff. The caption covers x from -370 to -10 and the switch from 120 to 340.
    engine::Text* label = ui::Label(name + "Caption", frame, {360, 80}, {-190, y}, caption, 42, c::Ink);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The handlers hold this reference instead of the plain pointer and test it, so a press after
    // the panel is gone does nothing.
    engine::Ref<MenuOptions> ref = panel;
    // The outer lambda may capture by reference because it only runs inside this function. The
    // press handler outlives the call, so it copies the reference, the member pointer and the
    // flag.
    auto look = [&](const std::string& id, const std::string& picture, bool activate) {
        engine::Button* b = ui::Button(id, frame, {220, 110}, {230, y}, "", engine::Color::white(), [ref, change, activate] {
            if (ref) (ref.get()->*change)(activate);
        }, panel);
        b->GetComponent<engine::Image>()->SetSprite(MenuSprites::Picture(picture));
        return b->gameObject();
    };
    // The flag is the state a press asks for, not the one shown: the on look passes false and the
    // off look true. Both looks lie on the same spot and are left active here, so the panel has to
    // hide one of them.
    panel->*on = look(name + "On", onPicture, false);
    panel->*off = look(name + "Off", offPicture, true);
}

void BuildSettings(engine::RectTransform* root, MenuView* view, const std::shared_ptr<options::OptionsPort>& port) {
    engine::RectTransform* frame = ui::Popup("SettingsPopup", root, {900, 1500}, c::Panel);
    engine::GameObject* popup = ui::PopupRoot(frame);
    // The component sits on the popup's root, not on the frame, so the object that is shown and
    // hidden is the one that carries it.
    auto* panel = popup->AddComponent<MenuOptions>();
    panel->Port = port;
    panel->Frame = frame->gameObject();
    // The frame starts at scale zero, so activating the root alone shows just the backdrop; the
    // frame must also be scaled up to be seen.
    frame->transform()->SetLocalScale({0, 0, 0});
    ui::Label("Title", frame, {860, 100}, {0, 650}, "SETTINGS", 60, c::Ink);
    SwitchRow(frame, panel, "MUSIC", 500, "Options/MusicOn", "Options/MusicOff", &MenuOptions::ChangeMusicState,
              &MenuOptions::MusicOn, &MenuOptions::MusicOff, "Music");
    SwitchRow(frame, panel, "SOUND", 370, "Options/SfxOn", "Options/SfxOff", &MenuOptions::ChangeSFXState,
              &MenuOptions::SFXOn, &MenuOptions::SFXOff, "SFX");
    SwitchRow(frame, panel, "VIBRATION", 240, "Profile/VibrationOn", "Profile/VibrationOff",
              &MenuOptions::ChangeVibrationState, &MenuOptions::VibrationOn, &MenuOptions::VibrationOff, "Vibration");

    ui::Label("NameCaption", frame, {760, 60}, {0, 110}, "CHANGE YOUR NAME", 38, c::Ink);
    // The limit is the same constant that the name fields in BuildPopups use, so a name that fits
    // in one fits in the others.
    panel->EnterNameFiled = ui::Field("EnterNameFiled", frame, {760, 100}, {0, 20}, "NEW NAME",
                                      platform::DisplayNameRule::MaxLength);
    ui::Button("ChangeNameBtn", frame, {320, 100}, {0, -100}, "CHANGE", c::Green, Call(panel, &MenuOptions::ChangeName),
               panel);
    panel->NameError = ui::Label("NameError", frame, {800, 60}, {0, -190}, "", 30, c::Red);
    // Without rich text, markup that turns up in the message is shown as plain characters instead
    // of changing how the line looks.
    panel->NameError->SetSupportRichText(false);

    // Captions and values meet without overlap: the caption covers x from -400 to -200 and the
    // value from -200 to 360. The values start empty, and the panel keeps their labels to fill
    // them.
    ui::Label("PlayerIDCaption", frame, {200, 50}, {-300, -270}, "ID", 32, c::Ink);
    panel->PlayerID = ui::Label("PlayerID", frame, {560, 50}, {80, -270}, "", 32, c::Ink);
    ui::Label("GameVersionCaption", frame, {200, 50}, {-300, -330}, "VERSION", 32, c::Ink);
    panel->GameVersion = ui::Label("GameVersion", frame, {560, 50}, {80, -330}, "", 32, c::Ink);

    // The three link buttons are 250 wide and stand 270 apart, which leaves 20 between them.
    ui::Button("PhotoPageBtn", frame, {250, 90}, {-270, -450}, "PHOTOS", c::Orange,
               Call(panel, &MenuOptions::OnPhotoPageClick), panel, 32);
    ui::Button("SocialPageBtn", frame, {250, 90}, {0, -450}, "FOLLOW", c::Sky, Call(panel, &MenuOptions::OnSocialPageClick),
               panel, 32);
    ui::Button("PrivacyPolicyBtn", frame, {250, 90}, {270, -450}, "PRIVACY", c::Grey,
               Call(panel, &MenuOptions::OnPrivacyPolicyClick), panel, 32);
    ui::Button("CloseBtn", frame, {300, 100}, {0, -620}, "CLOSE", c::Red, Call(panel, &MenuOptions::CLoseOptions), panel);
    // The view gets the root, backdrop included. BuildPopups copies this field into AllPopups, so
    // it has to be set before that list is made.
    view->SettingsPopup = popup;
}

/// A control of the side menu: its icon and caption on one button.
engine::Button* SideButton(engine::RectTransform* frame, const std::string& name, const std::string& caption,
                           const std::string& icon, float y, std::function<void()> press, const engine::Object* owner) {
    // The button is made without a caption because its own label would be centred over the icon.
    // Within its width of 360 the icon covers x from -165 to -65 and the text from -50 to 170.
    engine::Button* b = ui::Button(name, frame, {360, 130}, {0, y}, "", c::Sky, std::move(press), owner);
    engine::Image* picture = ui::Picture("Icon", ui::Rect(b), {100, 100}, {-115, 0}, icon);
    // The icon lies over the button and would otherwise catch the presses meant for it.
    picture->SetRaycastTarget(false);
    engine::Text* label = ui::Label("Caption", ui::Rect(b), {220, 110}, {60, 0}, caption, 30);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    return b;
}

void BuildSideMenu(engine::RectTransform* root, MenuView* view, const std::shared_ptr<options::OptionsPort>& port) {
    engine::RectTransform* screen = ui::Fill("SideMenu", root);
    // The component goes on the full-screen object, which holds both the backdrop button and the
    // sliding panel, so hiding that object removes the two together.
    auto* menu = screen->gameObject()->AddComponent<SideMenu>();
    menu->Port = port;
    // Pressing beside the panel slides it away.
    ui::Button("SideMenuBackdrop", screen, {1080, 1920}, {}, "", c::Backdrop,
                                          Call(menu, &SideMenu::HideSideMenu), menu);
    // At rest just past the right edge; shown 415 to the left of it.
    engine::Image* frame = ui::Panel("Frame", screen, {415, 1920}, {540 + 415 / 2.0f, 0}, c::Deep);
    // The panel's centre is at 747.5 and its left edge at 540, the canvas's right edge. Moved 415
    // to the left it covers x from 125 to 540. The controls below are its children, so they slide
    // along with it.
    engine::RectTransform* f = frame->rectTransform();
    menu->Frame = frame->gameObject();
    ui::Label("Title", f, {380, 90}, {0, 780}, "MENU", 54, c::Gold);
    SideButton(f, "InviteBtn", "INVITE A FRIEND", "Profile/Invite", 560, Call(menu, &SideMenu::InviteFriend), menu);
    SideButton(f, "SupportBtn", "SUPPORT", "Profile/Support", 400, Call(menu, &SideMenu::OnSupportBtnClick), menu);
    // This control goes to the view while its neighbours go to the side menu, so its owner is the
    // view as well. The menu keeps the button to reach it later.
    menu->FreeCoins =
        SideButton(f, "FreeCoinsBtn", "FREE COINS", "Profile/FreeCoins", 240, Call(view, &MenuView::OnFreeCoinsBtnClick), view);
    ui::Button("CloseBtn", f, {300, 100}, {0, -780}, "CLOSE", c::Red, Call(menu, &SideMenu::HideSideMenu), menu);
    // Only the outer object is made inactive; the panel under it keeps its place past the edge,
    // ready to slide in.
    screen->gameObject()->SetActive(false);
    view->SideMenu = screen->gameObject();
}

void BuildRatePopup(engine::RectTransform* root, MenuView* view, const std::shared_ptr<options::OptionsPort>& port) {
    engine::RectTransform* frame = ui::Popup("RatePopup", root, {860, 760}, c::Panel);
    engine::GameObject* popup = ui::PopupRoot(frame);
    // Like the settings, the prompt's component sits on the popup's root, and the object handed to
    // the view below is that same root.
    auto* rate = popup->AddComponent<RatePopup>();
    rate->Port = port;
    ui::Picture("Stars", frame, {520, 110}, {0, 270}, "Profile/RateStars")->SetRaycastTarget(false);
    rate->Text = ui::Label("Text", frame, {800, 280}, {0, 40}, RatePopup::Question, 44, c::Ink);
    // The four buttons share two places: YES and RATE on the left, NO and LATER on the right. They
    // belong to the two steps of the prompt and are left active here, so the component must show
    // one pair at a time. It keeps the button objects for that.
    rate->BtnYes = ui::Button("BtnYes", frame, {300, 110}, {-170, -250}, "YES", c::Green,
                              Call(rate, &RatePopup::OnBtnYesClick), rate)->gameObject();
    rate->BtnNo = ui::Button("BtnNo", frame, {300, 110}, {170, -250}, "NO", c::Red, Call(rate, &RatePopup::OnBtnNoClick),
                             rate)->gameObject();
    rate->BtnRate = ui::Button("BtnRate", frame, {300, 110}, {-170, -250}, "RATE", c::Orange,
                               Call(rate, &RatePopup::OnBtnRateClick), rate)->gameObject();
    rate->BtnClose = ui::Button("BtnClose", frame, {300, 110}, {170, -250}, "LATER", c::Grey,
                                Call(rate, &RatePopup::OnBtnCloseClick), rate)->gameObject();
    // The prompt is given no pointer to the view; this event is how the view learns that it has
    // closed and can go on.
    rate->Closed.Add(Call(view, &MenuView::OnRatePopupClosed), view);
    view->RatePopup = popup;
}

}  // namespace

void BuildOptions(engine::RectTransform* root, MenuView* view) {
    // One port object serves the three parts, so the settings, the side menu and the prompt work
    // through the same instance.
    auto port = std::make_shared<options::HubOptionsPort>();
    BuildSettings(root, view, port);
    BuildSideMenu(root, view, port);
    BuildRatePopup(root, view, port);
}

}  // namespace vq::scenes
