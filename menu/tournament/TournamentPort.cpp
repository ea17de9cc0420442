/*
 * Forwards each call of the tournament panel to the application hub, the menu helpers or a service
 * singleton, and keeps no state of its own. The hub and the services are looked up anew on each
 * call, so one that appears or goes away later is noticed. Where this code finds none, the getters
 * give null or false and the actions skip that step.
 */
#include "menu/tournament/TournamentPort.h"

#include "engine/core/SceneManager.h"
#include "framework/audio/AudioController.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "services/ads/AdsService.h"
#include "services/backend/BackendService.h"

namespace vq {
std::shared_ptr<Player> MenuTournamentPort::Player1() {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? hub->Player1 : nullptr;
}

vq::Tournament* MenuTournamentPort::Tournament() {
    ApplicationController* hub = MenuHub::Hub();
    // Points into the hub itself, so changes reach the running record directly, and the pointer
    // must not be kept beyond the hub's life.
    return hub ? &hub->Tournament : nullptr;
}

const std::vector<Character>& MenuTournamentPort::Characters() {
    // The member pointer tells the shared helper which of the hub's tables to return; the other
    // table getters work the same way.
    return MenuHub::Table(&ApplicationController::Characters);
}

const std::vector<std::string>& MenuTournamentPort::Names() { return MenuHub::Table(&ApplicationController::Names); }

const std::vector<std::string>& MenuTournamentPort::Countries() {
    return MenuHub::Table(&ApplicationController::Countries);
}

const BallConfig& MenuTournamentPort::Balls() { return MenuHub::Table(&ApplicationController::BallsConfig); }

const std::vector<LeagueInfo>& MenuTournamentPort::Leagues() {
    return MenuHub::Table(&ApplicationController::LeaguesInfo);
}

void MenuTournamentPort::SaveProfile() { MenuHub::SaveProfile(); }

void MenuTournamentPort::SetPlayer1Character(int id) {
    if (ApplicationController* hub = MenuHub::Hub()) hub->SetPlayer1Character(id);
}

void MenuTournamentPort::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

void MenuTournamentPort::PlayMusic(const std::string& name, float fadeInTime) { MenuSounds::PlayMusic(name, fadeInTime); }

void MenuTournamentPort::StopAllMusic() {
    if (AudioController* audio = AudioController::Instance()) audio->StopAllMusic();
}

bool MenuTournamentPort::IsRewardedAdLoaded() {
    AdsService* ads = AdsService::Instance();
    return ads && ads->IsRewardedAdLoaded();
}

// Without an ads service the callback is dropped unrun, so a caller must not wait for it.
void MenuTournamentPort::ShowRewardedAd(std::function<void()> rewarded) {
    // Without a response on failure: the callback runs only for an ad that paid its reward.
    if (AdsService* ads = AdsService::Instance()) ads->ShowRewardedAd(std::move(rewarded), false);
}

void MenuTournamentPort::UpdateLeaderboards(int cups) {
    BackendService* backend = BackendService::Instance();
    if (!backend) return;
    backend->UpdateLeaderboard();
    // Only the weekly table receives the cups passed in; the call before it takes no amount.
    backend->UpdateWeeklyLeaderboard(cups);
}

void MenuTournamentPort::StartMatch() {
    // Set before the scene load, so that code starting with the new scene already finds the game
    // type. Without a hub the scene still loads and no game type is set.
    if (ApplicationController* hub = MenuHub::Hub()) hub->GameType = GameType::Tournament;
    engine::SceneManager::LoadScene("GameScene");
}

}  // namespace vq
