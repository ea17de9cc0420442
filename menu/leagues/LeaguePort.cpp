/*
 * Forwards each request of the league code to the menu hub or the sound player and holds no state
 * of its own; the tables are chosen by pointer to an ApplicationController member.
 */
#include "menu/leagues/LeaguePort.h"

#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"

namespace vq {
Player* MenuLeaguePort::Profile() { return MenuHub::Player1(); }

const std::vector<Character>& MenuLeaguePort::Characters() {
    return MenuHub::Table(&ApplicationController::Characters);
}

const std::vector<std::string>& MenuLeaguePort::Names() { return MenuHub::Table(&ApplicationController::Names); }

const std::vector<std::string>& MenuLeaguePort::Countries() {
    return MenuHub::Table(&ApplicationController::Countries);
}

const std::vector<LeagueInfo>& MenuLeaguePort::Leagues() { return MenuHub::Table(&ApplicationController::LeaguesInfo); }

void MenuLeaguePort::SaveProfile() { MenuHub::SaveProfile(); }

void MenuLeaguePort::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

}  // namespace vq
