#pragma once
// A stand-in for the options' way to the game: records sounds, links, shares and name requests, keeps the
// mute switches as the audio layer does, and lets the test answer the backend.

#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "menu/options/OptionsPort.h"

namespace vq::testing {

class FakeOptionsPort : public options::OptionsPort {
public:
    void PlaySFX(const std::string& name) override { sounds.push_back(name); }
    void SetMusicMuted(bool muted) override { Store("mutedMusic", muted); }
    void SetSfxMuted(bool muted) override { Store("mutedSfx", muted); }
    std::string BackendPlayerId() override { return "7F3A22C1"; }
    std::string GameVersion() override { return "android-1.7.9.build.318"; }
    void UpdateDisplayName(const std::string& name, NameAnswer answer) override {
        sentNames.push_back(name);
        pending.push_back(std::move(answer));
    }
    void RenameProfile(const std::string& name) override {
        profileName = name;
        ++saves;
    }
    void OpenLink(const std::string& url) override { links.push_back(url); }
    void Share(const std::string& text, std::function<void(platform::ShareResult)> closed) override {
        shared.push_back(text);
        if (closed) closed(shareResult);
    }
    bool RewardedAdLoaded() override { return adLoaded; }

    /// The backend answers the oldest name request.
    void Answer(bool ok, const std::string& result) {
        auto answer = std::move(pending.front());
        pending.erase(pending.begin());
        answer(ok, result);
    }

    std::vector<std::string> sounds, links, shared, sentNames;
    std::vector<NameAnswer> pending;
    std::string profileName = "Tourist";
    int saves = 0;
    bool adLoaded = false;
    platform::ShareResult shareResult = platform::ShareResult::Shared;

private:
    static void Store(const char* key, bool muted) {
        engine::PlayerPrefs::SetInt(key, muted ? 1 : 0);
        engine::PlayerPrefs::Save();
    }
};

}  // namespace vq::testing
