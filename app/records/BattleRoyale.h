#pragma once

#include <array>
#include <memory>

#include "app/records/BattleRoyalePlayerModel.h"
#include "app/records/Collections.h"
#include "app/records/GameModsSettings.h"

namespace vq {

/// A battle-royale line-up with its prizes (a value record held by the hub; its list is shared on copy).
struct BattleRoyale {
    List<std::shared_ptr<BattleRoyalePlayerModel>> Players;
    int PlayersCount = 0;  ///< 10, 20 or 40
    std::array<int, 3> CupsPrize{};   ///< places 1 to 3
    std::array<int, 3> CoinsPrize{};  ///< places 1 to 3
    bool IsVIP = false;

    BattleRoyale() = default;
    /// The VIP row when `isVIP`, else the 10-player row; a count of 40 or 20 takes that row whatever `isVIP` says.
    BattleRoyale(int count, bool isVIP, const GameModsSettings& prizes = GameModsSettings());
};

}  // namespace vq
