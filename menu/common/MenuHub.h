#pragma once
// Short ways to the application hub and the local profile for the menu components; each is none while the
// boot scene's hub (or its profile) is not there.

#include "app/shell/ApplicationController.h"

namespace vq {

class MenuHub {
public:
    static ApplicationController* Hub() { return ApplicationController::Instance(); }
    static Player* Player1() {
        ApplicationController* hub = Hub();
        return hub ? hub->Player1.get() : nullptr;
    }
    static void SaveProfile() {
        if (ApplicationController* hub = Hub()) hub->SaveProfileData();
    }
    /// Plays left of a character in the profile (0 when the profile has no entry for it).
    static int PlaysLeft(const Player& player, int characterId) {
        int plays = 0;
        if (player.AvailableCharacters) player.AvailableCharacters->TryGetValue(characterId, plays);
        return plays;
    }
    /// Adds plays of a character (a negative count takes plays).
    static void AddPlays(Player& player, int characterId, int count) {
        if (!player.AvailableCharacters) player.AvailableCharacters = NewDictionary<int, int>();
        (*player.AvailableCharacters)[characterId] += count;
    }
    /// The hub's connection test; false without a hub.
    static bool IsOnline() {
        ApplicationController* hub = Hub();
        return hub && hub->CheckConnectionState();
    }
};

}  // namespace vq
