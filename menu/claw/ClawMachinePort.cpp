/*
 * Credits a caught card to the player's profile by turning its place in the character table into
 * that character's id.
 */
#include "menu/claw/ClawMachinePort.h"

#include "engine/core/Debug.h"
#include "menu/common/MenuHub.h"

namespace vq::ClawMachine {

void MenuClawMachinePort::AddCharacterPlay(int tableIndex) {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    if (!hub || !p) return;
    // The index counts from 0 and the logged card number from 1: index 2 is reported as card 3.
    if (tableIndex < 0 || tableIndex >= static_cast<int>(hub->Characters.size())) {
        engine::Debug::LogError("the claw machine's card " + std::to_string(tableIndex + 1) +
                                " has no character in the table");
        return;
    }
    MenuHub::AddPlays(*p, hub->Characters[static_cast<std::size_t>(tableIndex)].Id(), 1);
}

}  // namespace vq::ClawMachine
