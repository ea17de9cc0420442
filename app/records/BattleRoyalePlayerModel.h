#pragma once

#include <string>

#include "app/records/Text.h"

namespace vq {

/// A participant of a battle royale (a reference record).
class BattleRoyalePlayerModel {
public:
    BattleRoyalePlayerModel() = default;
    BattleRoyalePlayerModel(bool isPlayer, int characterId, std::string name)
        : IsPlayer(isPlayer), CharacterId(characterId), Name(std::move(name)) {}

    bool IsPlayer = false;  ///< the local player
    bool IsEliminated = false;
    int CharacterId = 0;
    Text Name;
    Text Country;
    int Score = 0;     ///< total
    int Position = 0;  ///< table place
    int CurrentRoundScore = 0;
};

}  // namespace vq
