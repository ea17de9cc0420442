#pragma once
// The panel that slides in from the side of the menu: invite a friend by sharing a text, the support form and
// the free-coins control, usable while a rewarded ad is loaded.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "menu/options/OptionsPort.h"

namespace vq::options {

class SideMenu : public engine::Component {
public:
    SideMenu();

    /// The sliding panel.
    engine::Ref<engine::GameObject> Frame;
    /// The free-coins control.
    engine::Ref<engine::Button> FreeCoins;
    bool isOpened = false;
    /// The game's side of the panel; set by the scene.
    std::shared_ptr<OptionsPort> Port;

    static constexpr float SlideDistance = 415.0f;
    static constexpr float SlideSeconds = 0.5f;

    void Start() override;
    /// Hidden from outside (the menu closing every popup): back at rest, closed, ready to slide in again.
    void OnDisable() override;

    void ShowSideMenu();
    void HideSideMenu();
    /// A slide's end: hides the side menu object after a slide out.
    void OnMoveComplete(bool isHide);
    void InviteFriend();
    void SetFreeCoinsBtnState(bool isActive);
    void OnSupportBtnClick();

    /// The invitation the share sheet gets.
    static std::string InvitationText();

private:
    /// Slides the panel to its rest position (out) or 415 to the left of it (in). Each slide stops the one
    /// running, so a slide's end never comes after a newer slide started, and both end where they should
    /// whatever the panel's position when they start.
    void Slide(bool in);
    void TakeRestPosition();

    bool hasRest = false;
    engine::Vector3 rest{};
};

}  // namespace vq::options
