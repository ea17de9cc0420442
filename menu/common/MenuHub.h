#pragma once
// Short ways to the application hub and the local profile for the menu components; each is none while the
// boot scene's hub (or its profile) is not there.

#include <memory>
#include <string>

#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"

namespace vq {

class MenuHub {
public:
    static ApplicationController* Hub() { return ApplicationController::Instance(); }
    static Player* Player1() {
        ApplicationController* hub = Hub();
        return hub ? hub->Player1.get() : nullptr;
    }
    /// One of the hub's tables (`&ApplicationController::Characters`, ...), or an empty one without a hub.
    template <class T>
    static const T& Table(T ApplicationController::*table) {
        static const T none{};
        ApplicationController* hub = Hub();
        return hub ? hub->*table : none;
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
    /// The opponent record `Player2`, made from the profile (named "Player2") when the hub has none yet.
    static std::shared_ptr<Player> OpponentRecord(ApplicationController& hub) {
        if (!hub.Player2 && hub.Player1) {
            hub.Player2 = std::make_shared<Player>(*hub.Player1);
            hub.Player2->Name = "Player2";
        }
        return hub.Player2;
    }
    /// What a match costs as it starts: one play of the character while plays are left, else its price (a match
    /// that neither pays starts all the same, and says so in the log).
    static void TakePlay(Player& player, const Character& character) {
        if (PlaysLeft(player, character.Id()) > 0) {
            AddPlays(player, character.Id(), -1);
        } else if (player.Coins >= character.Price()) {
            player.Coins -= character.Price();
        } else {
            engine::Debug::LogWarning("The match starts unpaid: no plays of character " + std::to_string(character.Id()) +
                                      " and too few coins");
        }
    }
    /// The hub's connection test; false without a hub.
    static bool IsOnline() {
        ApplicationController* hub = Hub();
        return hub && hub->CheckConnectionState();
    }
};

}  // namespace vq
