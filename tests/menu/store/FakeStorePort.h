#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "menu/store/StorePort.h"

/// A profile, catalogues, saves that can be made to fail, and rewarded ads whose reward the test hands out.
class FakeStorePort : public vq::store::StorePort {
public:
    vq::Player player;
    vq::BallConfig balls;
    vq::EmoteConfig emotes;
    bool saveWorks = true;
    int saves = 0;
    bool adLoaded = true;
    int adsShown = 0;
    std::function<void()> pendingReward;
    std::vector<std::string> sounds;
    int headerUpdates = 0;
    bool badge = false;

    vq::Player* Profile() override { return &player; }
    const vq::BallConfig& Balls() override { return balls; }
    const vq::EmoteConfig& Emotes() override { return emotes; }
    bool SaveProfile() override {
        ++saves;
        return saveWorks;
    }
    void PlaySFX(const std::string& name) override { sounds.push_back(name); }
    void UpdateHeaderCoins(bool) override { ++headerUpdates; }
    void SetStoreBadge(bool on) override { badge = on; }
    bool IsRewardedAdLoaded() override { return adLoaded; }
    bool ShowRewardedAd(std::function<void()> rewarded) override {
        if (!adLoaded) return false;
        ++adsShown;
        pendingReward = std::move(rewarded);
        return true;
    }
    /// The ad pays out.
    void Reward() {
        if (auto r = std::exchange(pendingReward, {})) r();
    }
    /// The ad is closed before its end: no reward ever comes.
    void CloseEarly() { pendingReward = {}; }
    int CountSound(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds) n += s == name;
        return n;
    }
};
