#pragma once

#include <memory>

#include "app/records/HallOfFame.h"
#include "platform/backend/BackendRecords.h"

namespace vq {

class Player;

/// The application hub's state that the backend wrapper reads and writes. The hub component derives from it;
/// the wrapper finds it among the active components.
class BackendHub {
public:
    virtual ~BackendHub() = default;

    /// True while the start-up's player-profile read is in flight.
    bool LoadingProfile = false;
    /// True while the start-up's cloud-profile read is in flight.
    bool LoadingData = false;
    /// Set when a retried start-up read failed.
    bool BackendLoadingError = false;

    /// The all-time top 100, then up to two further pages; none until loaded.
    std::shared_ptr<platform::LeaderboardResult> LeaderBoardData;
    std::shared_ptr<platform::LeaderboardResult> WeeklyLeaderBoardData;
    std::shared_ptr<platform::LeaderboardResult> BattleRoyaleLeaderBoardData;
    std::shared_ptr<platform::LeaderboardResult> MonthlyEventLeaderBoardData;
    /// None until read.
    std::shared_ptr<vq::HallOfFame> HallOfFame;

    /// The local profile `Player1`; none before start-up made it.
    virtual Player* LocalProfile() { return nullptr; }
};

}  // namespace vq
