#pragma once
// What the daily reward popup and the daily challenge button need from the rest of the game: the local profile
// and its save, the character table, the sounds and the menu's daily reward control and coin counter. The
// menu's adapter reaches them through the hub and the menu view; tests give their own.

#include <string>
#include <vector>

#include "app/profile/Player.h"
#include "app/records/Character.h"

namespace vq::daily {

class DailyPort {
public:
    virtual ~DailyPort() = default;
    /// The local profile, or none.
    virtual Player* Profile() = 0;
    /// The character table.
    virtual const std::vector<Character>& Characters() = 0;
    virtual void SaveProfile() = 0;
    virtual void PlaySFX(const std::string& name) = 0;
    /// The menu's daily reward control shows the week as it is now (and starts it again when due).
    virtual void CheckDailyReward() = 0;
    /// The header's coin counter counts to the profile's coins.
    virtual void UpdateHeaderCoins() = 0;
};

}  // namespace vq::daily
