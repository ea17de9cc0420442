/*
 * Fills one season's row by pairing stored players with layout slots by index, and asks the port
 * for the portrait and flag pictures.
 */
#include "menu/dailyhub/HallOfFameItem.h"

#include <string>

#include "menu/dailyhub/HubScreensPort.h"

namespace vq::Daily {

void HallOfFameItem::Init(const HallRow& row, HubScreensPort& port) {
    if (Season) Season->SetText(row.Season);
    // The shorter list sets the limit: with two players and three slots, slot 2 is left untouched.
    // A missing portrait leaves the avatar's present picture in place.
    for (std::size_t i = 0; i < row.Players.size() && i < Players.size(); ++i) {
        const HallSlot& player = row.Players[i];
        HallOfFamePlayer& slot = Players[i];
        if (slot.Root) slot.Root->SetActive(true);
        if (slot.Name) slot.Name->SetText(player.Name);
        if (slot.Score) slot.Score->SetText(std::to_string(player.Score));
        if (slot.Avatar)
            if (auto portrait = port.Portrait(player.AvatarId)) slot.Avatar->SetSprite(portrait);
        if (slot.Flag) {
            // A flag without a picture is hidden; the rest of the slot stays.
            auto flag = player.FlagPath ? port.Picture(*player.FlagPath) : nullptr;
            if (flag) slot.Flag->SetSprite(flag);
            slot.Flag->gameObject()->SetActive(flag != nullptr);
        }
    }
}

}  // namespace vq::Daily
