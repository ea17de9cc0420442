#pragma once
// What the settings panel, the side menu and the rate prompt need from the rest of the game: the sounds and
// the stored mute switches, the player's backend id and the game's version, the backend's name change and the
// profile's name, outside links, the share sheet and the rewarded-ad state. The menu's adapter reaches them
// through the hub and the services; tests give their own.

#include <functional>
#include <string>

#include "platform/share/ShareSheet.h"

namespace vq::options {

class OptionsPort {
public:
    virtual ~OptionsPort() = default;

    virtual void PlaySFX(const std::string& name) = 0;
    /// Mutes (true) or unmutes the music through the audio layer, which stores "mutedMusic".
    virtual void SetMusicMuted(bool muted) = 0;
    /// The same for the sound effects and "mutedSfx".
    virtual void SetSfxMuted(bool muted) = 0;

    /// The player's backend id (empty before a login).
    virtual std::string BackendPlayerId() = 0;
    virtual std::string GameVersion() = 0;

    /// The backend's answer to a name change: (true, the stored name) or (false, the rule's message).
    using NameAnswer = std::function<void(bool, const std::string&)>;
    /// Asks the backend to take `name` as the display name; `answer` runs once.
    virtual void UpdateDisplayName(const std::string& name, NameAnswer answer) = 0;
    /// The profile takes the accepted name and is saved.
    virtual void RenameProfile(const std::string& name) = 0;

    /// Opens an outside web page (or the store's page of the game).
    virtual void OpenLink(const std::string& url) = 0;
    /// Opens the share sheet with `text`; `closed` runs when it closes.
    virtual void Share(const std::string& text, std::function<void(platform::ShareResult)> closed) = 0;
    /// A rewarded ad is loaded now.
    virtual bool RewardedAdLoaded() = 0;
};

}  // namespace vq::options
