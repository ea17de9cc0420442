#pragma once
// The battle royale's computer participants' round scores: the fixed bound tables of the three line-up sizes
// (read from the match data and checked as they load) and the settings of one match built from them for its
// size, with the winning streak's bonus on the last round's upper bounds.

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vq {

class BattleRoyaleTablesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bound tables of every line-up size.
struct BattleRoyaleBotTables {
    struct Size {
        /// Rows that go out at the end of each round.
        std::array<int, 4> eliminations{};
        /// Per round, the lower and upper score bound of each bot slot.
        std::array<std::vector<int>, 4> min, max;
    };
    /// By line-up size: 10, 20 and 40 players.
    std::map<int, Size> sizes;

    /// Reads and checks the tables: each of the three sizes once, four rounds, a slot per bot still in the
    /// round, bounds that never fall from slot to slot with each minimum at most its maximum, and eliminations
    /// that leave the player and at least one bot for the last round. Throws BattleRoyaleTablesError.
    static BattleRoyaleBotTables Parse(const std::string& text);
    static BattleRoyaleBotTables Load(const std::filesystem::path& file);
    /// The match data's file.
    static BattleRoyaleBotTables Load();
};

class BattleRoyaleBotScoreSettings {
public:
    /// The settings for a line-up of `count`; `winInRow` battle royales of that size won in a row raise every
    /// upper bound of the last round by 200 each. A size the tables lack gives every bot 0.
    BattleRoyaleBotScoreSettings(int count, int winInRow, const BattleRoyaleBotTables& tables);

    /// A bot's score for a round (0 to 3) and bot slot: a whole number drawn from the slot's bounds, both
    /// included, rounded to the nearest 10 (a last digit of 5 up). 0 outside the tables.
    int GetBotRoundScore(int round, int pos) const;
    /// The slot's bounds after the bonus; {0, 0} outside the tables.
    std::pair<int, int> Bounds(int round, int pos) const;
    /// Rounds a drawn score to the nearest multiple of 10, 5 up.
    static int RoundToTen(int score);

    /// The player count these settings were built for.
    int count = 0;
    /// The rows that go out at the end of each round (all 0 for a size the tables lack).
    std::array<int, 4> EliminatedPlayersInRound{};

private:
    std::array<std::vector<int>, 4> min_, max_;
};

}  // namespace vq
