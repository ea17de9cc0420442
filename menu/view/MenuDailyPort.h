#pragma once
// The daily reward popup's and the daily challenge button's way to the game: the hub's profile, save and
// character table, the menu's sounds, and the menu view's daily reward control and coin counter.

#include "engine/core/GameObject.h"
#include "menu/dailyreward/DailyPort.h"

namespace vq {

class MenuView;

class MenuDailyPort : public daily::DailyPort {
public:
    explicit MenuDailyPort(MenuView* view) : view_(view) {}
    Player* Profile() override;
    const std::vector<Character>& Characters() override;
    void SaveProfile() override;
    void PlaySFX(const std::string& name) override;
    void CheckDailyReward() override;
    void UpdateHeaderCoins() override;

private:
    engine::Ref<MenuView> view_;
};

}  // namespace vq
