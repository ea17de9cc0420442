#pragma once
// The statistics a player shows, read from a public profile: another player's comes from outside (that
// player's own client wrote it), so it is read against a fixed schema, bounded and checked before anything
// of it is shown; a damaged record is refused with the reason.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/profile/PublicProfile.h"

namespace vq::profile {

class PublicStats {
public:
    /// The most any count may be.
    static constexpr int MaxCount = 1'000'000'000;
    /// The highest level a record may claim.
    static constexpr int MaxLevel = 100'000;

    /// Reads a stored public profile; none, with the reason in `problem`, when it is not one or is damaged.
    static std::optional<PublicProfile> Read(std::string_view json, std::string* problem = nullptr);
    /// Why the record's values cannot be shown (a count below 0 or past MaxCount, a level out of range); none
    /// when they can.
    static std::optional<std::string> Check(const PublicProfile& p);

    /// All games' points over the games played, truncated; 0 without a game.
    static int AverageGameScore(const PublicProfile& p);
    /// The battle royales won, over the three sizes.
    static std::int64_t BattleRoyaleWon(const PublicProfile& p);
    /// A stored rank as shown: "100+" below 1.
    static std::string Rank(int rank);

    /// The level bar: the cups needed for the next level when there is one.
    struct LevelBar {
        bool hasNext = false;
        int cups = 0;
        int needed = 1;
    };
    static LevelBar Bar(int level, int cups, const std::vector<std::pair<int, int>>& levels);
};

}  // namespace vq::profile
