/*
 * Turns a profile's JSON text into a record only if it parses and its values pass the range check,
 * and derives the figures shown from such a record. Read is the gate and calls Check itself, while
 * the other helpers work on any record and keep no state.
 */
#include "menu/profile/PublicStats.h"

#include <exception>

#include "app/profile/PlayerJson.h"

namespace vq::profile {

std::optional<PublicProfile> PublicStats::Read(std::string_view json, std::string* problem) {
    auto refuse = [problem](std::string why) -> std::optional<PublicProfile> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (json.empty()) return refuse("no public profile");
    PublicProfile p;
    // A parse failure is thrown, and is turned here into a refusal with the exception's text.
    try {
        p = PlayerJson::PublicProfileFromJson(json);
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    if (auto why = Check(p)) return refuse(*why);
    return p;
}

std::optional<std::string> PublicStats::Check(const PublicProfile& p) {
    const std::pair<const char*, int> counts[] = {
        {"Wins", p.Wins},
        {"Cups", p.Cups},
        {"TournamentsWon", p.TournamentsWon},
        {"CurrentWinStreak", p.CurrentWinStreak},
        {"LongestWinStreak", p.LongestWinStreak},
        {"AllGamesScore", p.AllGamesScore},
        {"HighestGameScore", p.HighestGameScore},
        {"BestMoveScore", p.BestMoveScore},
        {"GamesPlayed", p.GamesPlayed},
        {"BattleRoyale10MatchWon", p.BattleRoyale10MatchWon},
        {"BattleRoyale20MatchWon", p.BattleRoyale20MatchWon},
        {"BattleRoyale40MatchWon", p.BattleRoyale40MatchWon},
        {"EventsWonTotal", p.EventsWonTotal},
    };
    for (const auto& [name, value] : counts)
        if (value < 0 || value > MaxCount) return std::string(name) + " out of range";
    if (p.Level < 0 || p.Level > MaxLevel) return std::string("Level out of range");
    return std::nullopt;
}

int PublicStats::AverageGameScore(const PublicProfile& p) {
    if (p.GamesPlayed <= 0 || p.AllGamesScore < 0) return 0;
    return p.AllGamesScore / p.GamesPlayed;
}

std::int64_t PublicStats::BattleRoyaleWon(const PublicProfile& p) {
    // Widened before adding: three counts at MaxCount make 3,000,000,000, past what a 32-bit int
    // holds.
    return static_cast<std::int64_t>(p.BattleRoyale10MatchWon) + p.BattleRoyale20MatchWon + p.BattleRoyale40MatchWon;
}

std::string PublicStats::Rank(int rank) { return rank < 1 ? std::string("100+") : std::to_string(rank); }

// The level is checked against the row count, then the row for level + 1 is looked up. With rows
// (1, 0), (2, 50), (3, 120), level 1 with 30 cups gives 30 of 50, while level 3 equals the row
// count and returns the default bar without a next level.
PublicStats::LevelBar PublicStats::Bar(int level, int cups, const std::vector<std::pair<int, int>>& levels) {
    LevelBar bar;
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return bar;
    for (const auto& [lvl, needed] : levels) {
        if (lvl != level + 1) continue;
        bar.hasNext = true;
        bar.cups = cups;
        bar.needed = needed;
        return bar;
    }
    // The table has no row for the next level: shown as the last one.
    return bar;
}

}  // namespace vq::profile
