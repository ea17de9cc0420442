#pragma once
// The settings panel's, side menu's and rate prompt's way to the game: the menu's sounds, the audio
// controller's mute switches, the hub's profile and version, the backend service, the share sheet and link
// stand-ins and the ads service. Each part is skipped (and logged where it matters) while its service is
// missing.

#include "menu/options/OptionsPort.h"

namespace vq::options {

class HubOptionsPort : public OptionsPort {
public:
    void PlaySFX(const std::string& name) override;
    void SetMusicMuted(bool muted) override;
    void SetSfxMuted(bool muted) override;
    std::string BackendPlayerId() override;
    std::string GameVersion() override;
    void UpdateDisplayName(const std::string& name, NameAnswer answer) override;
    void RenameProfile(const std::string& name) override;
    void OpenLink(const std::string& url) override;
    void Share(const std::string& text, std::function<void(platform::ShareResult)> closed) override;
    bool RewardedAdLoaded() override;
};

}  // namespace vq::options
