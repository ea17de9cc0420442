/*
 * Passes each request of the options screens on to the menu, audio, profile, backend, platform or
 * ads code. It holds no state and looks its target up on every call, so a service that appears
 * later is picked up without rebinding.
 */
#include "menu/options/HubOptionsPort.h"

#include "match_view/options/GameOptions.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "platform/links/LinkOpener.h"
#include "services/ads/AdsService.h"
#include "services/backend/BackendService.h"

namespace vq::options {

void HubOptionsPort::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

void HubOptionsPort::SetMusicMuted(bool muted) { OptionsAudio().SetMusicMuted(muted); }

void HubOptionsPort::SetSfxMuted(bool muted) { OptionsAudio().SetSfxMuted(muted); }

// An empty string stands for a missing backend, so callers can show the result without a check.
std::string HubOptionsPort::BackendPlayerId() {
    BackendService* backend = BackendService::Instance();
    return backend ? backend->BackendPlayerId() : std::string();
}

std::string HubOptionsPort::GameVersion() {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? hub->gameVersion : std::string();
}

// Without a backend the answer is given at once, before this call returns, so a caller waiting on
// it is released.
void HubOptionsPort::UpdateDisplayName(const std::string& name, NameAnswer answer) {
    BackendService* backend = BackendService::Instance();
    if (!backend) {
        engine::Debug::LogError("No backend: the name was not changed");
        if (answer) answer(false, "No connection. Please try again later.");
        return;
    }
    backend->UpdateDisplayName(name, std::move(answer));
}

// Changes and saves the local profile only; the backend rename is UpdateDisplayName's work.
void HubOptionsPort::RenameProfile(const std::string& name) {
    if (Player* p = MenuHub::Player1()) {
        p->Name = name;
        MenuHub::SaveProfile();
    }
}

void HubOptionsPort::OpenLink(const std::string& url) { platform::LinkOpener::Current()->Open(url); }

void HubOptionsPort::Share(const std::string& text, std::function<void(platform::ShareResult)> closed) {
    platform::ShareSheet::Current()->Share(text, closed);
}

bool HubOptionsPort::RewardedAdLoaded() {
    AdsService* ads = AdsService::Instance();
    return ads && ads->IsRewardedAdLoaded();
}

}  // namespace vq::options
