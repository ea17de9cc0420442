#pragma once
// What the daily hub's screens need from the menu around them: its sounds, the competitions an event card
// opens, the world-tour match, the daily-missions badges, the header's coin counter, the pictures of the
// character table and of the resources, and the hall of fame the menu read from the backend. The menu's
// adapter reaches them through the menu view and the application hub; tests give their own.

#include <memory>
#include <string>

#include "engine/fx/Sprite.h"
#include "menu/daily/DailyEvents.h"

namespace vq {
struct HallOfFame;
}

namespace vq::Daily {

class HubScreensPort {
public:
    virtual ~HubScreensPort() = default;
    virtual void PlaySFX(const std::string& name) = 0;
    /// The tournament panel or the battle royale's entry an event card names.
    virtual void OpenEvent(const EventEntry& entry) = 0;
    /// The menu's world-tour entry: the lobby of the day's match (it checks the network itself).
    virtual void StartWorldTourMatch() = 0;
    virtual void HideDailyMissionsIndicator() = 0;
    /// The header's coin counter counts to the profile's coins.
    virtual void UpdateHeaderCoins() = 0;
    /// Entries of the character table, and the portrait of entry `index`.
    virtual int CharacterCount() = 0;
    virtual std::shared_ptr<engine::Sprite> Portrait(int index) = 0;
    /// The picture at a resource path, or none when there is no such picture.
    virtual std::shared_ptr<engine::Sprite> Picture(const std::string& path) = 0;
    /// The hall of fame read at the menu's start; none when it did not load.
    virtual const vq::HallOfFame* Hall() = 0;
};

}  // namespace vq::Daily
