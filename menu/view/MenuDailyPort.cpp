/*
 * Passes the daily screens' calls on to the hub, the menu's sounds and the menu view; the view is
 * looked up at each call, so its two forwarders do nothing once it is gone.
 */
#include "menu/view/MenuDailyPort.h"

#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/view/MenuView.h"

namespace vq {

Player* MenuDailyPort::Profile() { return MenuHub::Player1(); }

const std::vector<Character>& MenuDailyPort::Characters() { return MenuHub::Table(&ApplicationController::Characters); }

void MenuDailyPort::SaveProfile() { MenuHub::SaveProfile(); }

void MenuDailyPort::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

void MenuDailyPort::CheckDailyReward() {
    if (MenuView* view = view_.get()) view->CheckDailyReward();
}

void MenuDailyPort::UpdateHeaderCoins() {
    if (MenuView* view = view_.get()) view->UpdateHeaderCoins();
}

}  // namespace vq
