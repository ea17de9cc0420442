#include "menu/leagues/LeaguePort.h"

#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"

namespace vq {
namespace {

template <class T>
const T& Empty() {
    static const T none{};
    return none;
}

}  // namespace

Player* MenuLeaguePort::Profile() { return MenuHub::Player1(); }

const std::vector<Character>& MenuLeaguePort::Characters() {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? hub->Characters : Empty<std::vector<Character>>();
}

const std::vector<std::string>& MenuLeaguePort::Names() {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? hub->Names : Empty<std::vector<std::string>>();
}

const std::vector<std::string>& MenuLeaguePort::Countries() {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? hub->Countries : Empty<std::vector<std::string>>();
}

const std::vector<LeagueInfo>& MenuLeaguePort::Leagues() {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? hub->LeaguesInfo : Empty<std::vector<LeagueInfo>>();
}

void MenuLeaguePort::SaveProfile() { MenuHub::SaveProfile(); }

void MenuLeaguePort::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

}  // namespace vq
