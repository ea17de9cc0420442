#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/coindrop/CoinDropPort.h"

/// Records what a prize machine pays, saves and plays; the ad's reward is handed out by the test.
template <class Port>
class FakePrizePort : public Port {
public:
    int coins = 0;
    int saves = 0;
    bool adLoaded = true;
    int adsShown = 0;
    std::function<void()> pendingReward;
    std::vector<std::string> sounds;

    void AddCoins(int amount) override { coins += amount; }
    void SaveProfile() override { ++saves; }
    bool IsRewardedAdLoaded() override { return adLoaded; }
    void ShowRewardedAd(std::function<void()> rewarded) override {
        ++adsShown;
        pendingReward = std::move(rewarded);
    }
    void PlaySFX(const std::string& name) override { sounds.push_back(name); }
    /// The ad reports its reward.
    void Reward() {
        if (auto r = std::exchange(pendingReward, {})) r();
    }
};

using FakeCoinDropPort = FakePrizePort<vq::DropGame::CoinDropPort>;
