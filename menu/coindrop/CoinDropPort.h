#pragma once
// What the coin-drop machine needs from the rest of the game: the profile's coins and its save, the rewarded
// ad and the sound effects. MenuCoinDropPort reaches them through the menu's hub; tests give their own.

#include <functional>
#include <string>

namespace vq::DropGame {

class CoinDropPort {
public:
    virtual ~CoinDropPort() = default;
    /// Adds coins to the local profile (nothing without one).
    virtual void AddCoins(int amount) = 0;
    virtual void SaveProfile() = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    /// Shows a rewarded ad; `rewarded` runs only if the ad reports its reward.
    virtual void ShowRewardedAd(std::function<void()> rewarded) = 0;
    virtual void PlaySFX(const std::string& name) = 0;
};

/// The port over the menu's hub, the ads service and the menu's sounds.
class MenuCoinDropPort : public CoinDropPort {
public:
    void AddCoins(int amount) override;
    void SaveProfile() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(std::function<void()> rewarded) override;
    void PlaySFX(const std::string& name) override;
};

}  // namespace vq::DropGame
