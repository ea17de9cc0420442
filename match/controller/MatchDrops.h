#pragma once
// The drops on the lane as the match controller uses them: the two lists scoring walks, and the placing and
// clearing the turn machine asks for. Nothing is placed here; the drop spawner implements it.

#include <vector>

#include "match/controller/MatchDrop.h"
#include "services/realtime/SpawnDropMessage.h"

namespace vq {

class GameModel;

class MatchDrops {
public:
    virtual ~MatchDrops() = default;

    /// Every drop in play but the multiplier badges.
    std::vector<MatchDrop*> DropItems;
    /// The multiplier badges in play.
    std::vector<MatchDrop*> Multipliers;

    virtual void SpawnDrop(GameModel* gameModel, int id, bool isMultiplier, bool isPresent) {}
    /// Removes every drop of DropItems.
    virtual void ClearDrops() { DropItems.clear(); }
    /// Removes every drop of both lists.
    virtual void ClearAllDrops() {
        DropItems.clear();
        Multipliers.clear();
    }
    /// Removes every multiplier badge (the end of a purple or orange tube's effect).
    virtual void ClearMultipliers() { Multipliers.clear(); }
    virtual void SpawnPurpleTubeDrop() {}
    virtual void SpawnYellowTubeDrop() {}
    virtual void SpawnOrangeTubeDrop() {}
    /// Friend game, on the guest: the host's drop, to be placed as the host placed it.
    virtual void OnSpawnDrop(const SpawnDropMessage& message) {}
};

}  // namespace vq
