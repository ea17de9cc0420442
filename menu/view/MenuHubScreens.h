#pragma once
// The daily hub's screens' way to the menu: the menu's sounds, the tournament panel and the battle royale's
// entry, the world-tour entry, the header's badges and coin counter (through the menu view), the character
// table's portraits, the resources' pictures and the hall of fame (through the application hub).

#include "engine/core/GameObject.h"
#include "menu/dailyhub/HubScreensPort.h"

namespace vq {

class MenuView;

class MenuHubScreens : public Daily::HubScreensPort {
public:
    explicit MenuHubScreens(MenuView* view) : view_(view) {}
    void PlaySFX(const std::string& name) override;
    void OpenEvent(const Daily::EventEntry& entry) override;
    void StartWorldTourMatch() override;
    void HideDailyMissionsIndicator() override;
    void UpdateHeaderCoins() override;
    int CharacterCount() override;
    std::shared_ptr<engine::Sprite> Portrait(int index) override;
    std::shared_ptr<engine::Sprite> Picture(const std::string& path) override;
    const vq::HallOfFame* Hall() override;

private:
    engine::Ref<MenuView> view_;
};

}  // namespace vq
