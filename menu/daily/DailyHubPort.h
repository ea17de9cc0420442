#pragma once
// What the daily hub needs from the rest of the game: the profile and its save, a random index for the draws,
// and the world-tour leaderboard of the backend. The menu's adapter reaches them through its hubs; tests give
// their own. Times come from platform::DateTime (local for missions and events, UTC for the world tour).

#include <functional>
#include <optional>

namespace vq {
class Player;
}

namespace vq::Daily {

/// The backend's answer for the player's entry in one version of the world-tour statistic.
struct SeasonAnswer {
    int Pos = 0;    ///< 1-based rank
    int Score = 0;  ///< the statistic's value
    bool IsOk = false;
    bool IsOldTable = false;  ///< the version is no longer kept
};

class DailyHubPort {
public:
    virtual ~DailyHubPort() = default;
    /// The local profile; null before one is loaded.
    virtual Player* Profile() = 0;
    virtual void SaveProfile() = 0;
    /// A random index in [0, count).
    virtual int RandomIndex(int count) = 0;
    /// The version of the loaded world-tour leaderboard; none while it never loaded.
    virtual std::optional<int> WorldTourVersion() = 0;
    /// Asks for the player's entry in a version of the world-tour statistic.
    virtual void RequestSeasonResult(int version, std::function<void(const SeasonAnswer&)> answer) = 0;
};

}  // namespace vq::Daily
