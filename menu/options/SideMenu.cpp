/*
 * Slides a panel between its resting place and a shown place, and passes sharing, links and sounds
 * to the port. isOpened changes when a slide begins, not when it ends, so a second press during
 * the slide is ignored. Slide hands its direction to OnMoveComplete, which decides whether the
 * object goes inactive.
 */
#include "menu/options/SideMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "menu/options/GameLinks.h"

namespace vq::options {

SideMenu::SideMenu() {
    BindMethod("ShowSideMenu", &SideMenu::ShowSideMenu);
    BindMethod("HideSideMenu", &SideMenu::HideSideMenu);
    BindMethod("OnMoveComplete", &SideMenu::OnMoveComplete);
    BindMethod("SetFreeCoinsBtnState", &SideMenu::SetFreeCoinsBtnState);
}

std::string SideMenu::InvitationText() {
    return std::string("Let's Play Volquarin Together: ") + GameLinks::DownloadPage +
           " - Download for FREE and Play Against Me.";
}

void SideMenu::Start() {
    TakeRestPosition();
    SetFreeCoinsBtnState(Port && Port->RewardedAdLoaded());
}

void SideMenu::OnDisable() {
    if (!Frame || !hasRest) return;
    engine::Tween::Stop(Frame.get());
    Frame->transform()->SetLocalPosition(rest);
    isOpened = false;
}

void SideMenu::TakeRestPosition() {
    // The first call wins: reading the position again during a slide would make a halfway point
    // the new rest. Slide calls this too, so the menu can be shown before Start has run.
    if (hasRest || !Frame) return;
    rest = Frame->transform()->localPosition();
    hasRest = true;
}

void SideMenu::Slide(bool in) {
    if (!Frame) return;
    TakeRestPosition();
    engine::Tween::Stop(Frame.get());
    engine::Vector3 to = rest;
    // Measured from rest and not from the current position: with a rest x of 600 the shown x is
    // 185, even when a slide out was interrupted.
    if (in) to.x -= SlideDistance;
    to.z = 0;
    engine::Tween::MoveTo(Frame.get(), {.position = to,
                                        .time = SlideSeconds,
                                        .ease = in ? engine::EaseType::EaseOutBack : engine::EaseType::EaseInBack,
                                        .isLocal = true,
                                        .onComplete = "OnMoveComplete",
                                        .onCompleteTarget = gameObject(),
                                        .onCompleteParams = !in});
}

void SideMenu::ShowSideMenu() {
    if (isOpened) return;
    if (Port) Port->PlaySFX("Click");
    gameObject()->SetActive(true);
    isOpened = true;
    Slide(true);
}

void SideMenu::HideSideMenu() {
    if (!isOpened) return;
    if (Port) Port->PlaySFX("CloseWindow");
    isOpened = false;
    Slide(false);
}

void SideMenu::OnMoveComplete(bool isHide) {
    // Both tests matter: a menu opened again while sliding out has isOpened true and must stay
    // active.
    if (isHide && !isOpened) gameObject()->SetActive(false);
}

void SideMenu::InviteFriend() {
    if (!Port) return;
    Port->Share(InvitationText(), [](platform::ShareResult result) {
        engine::Debug::Log(std::string("Share Sheet was closed. Result code: ") + platform::ShareResultName(result));
    });
}

void SideMenu::SetFreeCoinsBtnState(bool isActive) {
    if (FreeCoins) FreeCoins->SetInteractable(isActive);
}

void SideMenu::OnSupportBtnClick() {
    if (Port) Port->OpenLink(GameLinks::SupportForm);
}

}  // namespace vq::options
