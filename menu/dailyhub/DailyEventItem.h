#pragma once
// One daily event card: the competition's players, its first-place prize, its name and countdown, open or
// locked by the player's trophies; its play control opens the tournament panel or the battle royale's entry.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/daily/DailyEvents.h"

namespace vq::Daily {

class HubScreensPort;

class DailyEventItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> LockedState, ActiveState;
    engine::Ref<engine::Text> Name, LockedText, PrizeCoins, PrizeCups, Timer, PlayersCount;
    engine::Ref<engine::Image> Bg;
    /// 0 battle royale open, 1 battle royale locked, 2 tournament open, 3 tournament locked.
    std::vector<std::shared_ptr<engine::Sprite>> BgSprites;
    /// The menu's side; set by the scene.
    HubScreensPort* Port = nullptr;

    void Init(const EventCard& card);
    void UpdateTimer(const std::string& text);
    /// Opens the shown event's competition; a locked card opens nothing.
    void OnPlayBtnClick();

    DailyEventsType eventType() const { return card_.Type; }
    bool IsPlayable() const { return card_.Playable; }

private:
    EventCard card_;
    bool filled_ = false;
};

}  // namespace vq::Daily
