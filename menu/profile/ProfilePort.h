#pragma once
// What the Profile tab needs from the rest of the game: the local profile and its save, the ball, emote and
// character tables, the level table, the connection, the four leaderboards the hub holds, another player's
// public profile and ranks from the backend, the store's shortcuts and the sounds. The menu's adapter reaches
// them through the hub and the services; tests give their own.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/profile/Player.h"
#include "app/records/BallConfig.h"
#include "app/records/EmoteConfig.h"
#include "platform/backend/BackendRecords.h"

namespace vq::profile {

/// The four boards of the leaderboard panel.
enum class Board { Total = 0, Weekly = 1, BattleRoyale = 2, WorldTour = 3 };

class ProfilePort {
public:
    virtual ~ProfilePort() = default;

    /// The local profile, or none.
    virtual Player* Profile() = 0;
    virtual void SaveProfile() = 0;
    virtual void PlaySFX(const std::string& name) = 0;

    virtual const BallConfig& Balls() = 0;
    virtual const EmoteConfig& Emotes() = 0;
    /// How many characters there are (portraits of leaderboard rows).
    virtual int CharacterCount() = 0;
    /// Level to cups needed, in the level table's order.
    virtual const std::vector<std::pair<int, int>>& LevelsData() = 0;

    virtual bool IsOnline() = 0;
    /// The local player's backend id (empty before a login).
    virtual std::string OwnPlayerId() = 0;
    /// The board as the hub holds it now; none before the backend's first answer.
    virtual std::shared_ptr<const platform::LeaderboardResult> Leaderboard(Board board) = 0;

    /// Another player's stored public profile as text; `answer` runs once, with empty text when there is none
    /// or the read failed.
    using TextAnswer = std::function<void(const std::string&)>;
    virtual void LoadPublicPlayerData(const std::string& playerId, TextAnswer answer) = 0;
    /// A player's 1-based rank on the all-time or weekly board, -1 when it cannot be had; `answer` runs once.
    using RankAnswer = std::function<void(int)>;
    virtual void GetWorldLeaderboardPosition(const std::string& playerId, RankAnswer answer) = 0;
    virtual void GetWeeklyLeaderboardPosition(const std::string& playerId, RankAnswer answer) = 0;

    /// The store tab at its emote or ball panel.
    virtual void OpenStoreEmotes() = 0;
    virtual void OpenStoreBalls() = 0;

    /// A random whole number from 0 to `count` - 1 (the portrait of a row whose character is unknown).
    virtual int RandomIndex(int count) = 0;
};

}  // namespace vq::profile
