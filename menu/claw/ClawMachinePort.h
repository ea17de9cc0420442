#pragma once
// What the claw machine needs from the rest of the game: what the coin-drop machine needs, and a play of one
// of the character table's first characters for each card kind caught. MenuClawMachinePort reaches them
// through the menu's hub; tests give their own.

#include "menu/coindrop/CoinDropPort.h"

namespace vq::ClawMachine {

class ClawMachinePort : public DropGame::CoinDropPort {
public:
    /// One play of the character at `tableIndex` of the character table, keyed by its id in the profile.
    virtual void AddCharacterPlay(int tableIndex) = 0;
};

/// The port over the menu's hub, the ads service and the menu's sounds.
class MenuClawMachinePort : public ClawMachinePort {
public:
    void AddCoins(int amount) override { menu_.AddCoins(amount); }
    void SaveProfile() override { menu_.SaveProfile(); }
    bool IsRewardedAdLoaded() override { return menu_.IsRewardedAdLoaded(); }
    void ShowRewardedAd(std::function<void()> rewarded) override { menu_.ShowRewardedAd(std::move(rewarded)); }
    void PlaySFX(const std::string& name) override { menu_.PlaySFX(name); }
    void AddCharacterPlay(int tableIndex) override;

private:
    DropGame::MenuCoinDropPort menu_;
};

}  // namespace vq::ClawMachine
