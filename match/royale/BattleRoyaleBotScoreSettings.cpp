/*
 * Turns a JSON text of score bounds into checked tables, then draws rounded bot scores from them.
 * Parsing refuses bad data by throwing, so the settings can index the lists without checking their
 * shape again. The settings copy the row of one line-up size and raise its last-round upper bounds
 * by the winning streak; each draw reads that copy, never the shared tables.
 */
#include "match/royale/BattleRoyaleBotScoreSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace vq {

using nlohmann::json;

namespace {

constexpr int kSizes[] = {10, 20, 40};

[[noreturn]] void Fail(const std::string& what) { throw BattleRoyaleTablesError("battle-royale bot tables: " + what); }

// Reads one list of score bounds for a round. The cap of 1000000 is tested on the wide type before
// the narrowing to int, which also leaves room for later sums such as the streak bonus.
std::vector<int> Bounds(const json& round, const char* key, const std::string& where) {
    const auto it = round.find(key);
    if (it == round.end() || !it->is_array()) Fail(where + " has no list '" + key + "'");
    std::vector<int> out;
    for (const json& v : *it) {
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000000)
            Fail(where + " '" + key + "' holds a value that is not a score");
        out.push_back(v.get<int>());
    }
    return out;
}

// Walks the rounds while counting down the bots still playing. With 10 players and eliminations 3,
// 3, 2, 0, the rounds need 9, 6, 3 and 1 slots. An elimination count that is too large drives the
// counter below zero, and the next round's slot comparison then fails.
void Check(int players, const BattleRoyaleBotTables::Size& s) {
    const std::string name = std::to_string(players) + " players";
    int bots = players - 1;
    for (int r = 0; r < 4; ++r) {
        const std::string where = name + ", round " + std::to_string(r + 1);
        const auto& lo = s.min[static_cast<std::size_t>(r)];
        const auto& hi = s.max[static_cast<std::size_t>(r)];
        if (static_cast<int>(lo.size()) != bots || static_cast<int>(hi.size()) != bots)
            Fail(where + " needs " + std::to_string(bots) + " slots (one per bot left), has " +
                 std::to_string(lo.size()) + " and " + std::to_string(hi.size()));
        for (std::size_t i = 0; i < lo.size(); ++i) {
            if (lo[i] > hi[i]) Fail(where + ", slot " + std::to_string(i) + ": minimum above maximum");
            // Slots must rise or stay level in both bounds, so a higher slot never has a worse
            // range than a lower one.
            if (i > 0 && (lo[i] < lo[i - 1] || hi[i] < hi[i - 1]))
                Fail(where + ", slot " + std::to_string(i) + ": bounds fall below the slot before");
        }
        const int out = s.eliminations[static_cast<std::size_t>(r)];
        if (out < 0) Fail(where + ": negative eliminations");
        bots -= out;
    }
    if (s.eliminations[3] != 0) Fail(name + ": no rows go out after the last round");
    // The last round eliminates nobody, so the counter still holds the number of bots that play
    // it.
    if (bots < 1) Fail(name + ": the eliminations leave no bot for the last round");
}

}  // namespace

BattleRoyaleBotTables BattleRoyaleBotTables::Parse(const std::string& text) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        Fail(std::string("not JSON: ") + e.what());
    }
    const auto sizes = j.find("sizes");
    // The order matters: find gives end() for JSON that is not an object, and the iterator is only
    // dereferenced once both earlier tests have passed.
    if (!j.is_object() || sizes == j.end() || !sizes->is_array()) Fail("no list 'sizes'");
    BattleRoyaleBotTables t;
    for (const json& s : *sizes) {
        if (!s.is_object() || !s.contains("players") || !s["players"].is_number_integer()) Fail("a size without 'players'");
        const int players = s["players"].get<int>();
        if (players != 10 && players != 20 && players != 40) Fail("a size of " + std::to_string(players) + " players");
        // Without this test emplace would quietly keep the first table and drop the second.
        if (t.sizes.count(players)) Fail(std::to_string(players) + " players given twice");
        const auto el = s.find("eliminations");
        const auto rounds = s.find("rounds");
        if (el == s.end() || !el->is_array() || el->size() != 4) Fail(std::to_string(players) + " players need 4 eliminations");
        if (rounds == s.end() || !rounds->is_array() || rounds->size() != 4) Fail(std::to_string(players) + " players need 4 rounds");
        Size size;
        for (std::size_t r = 0; r < 4; ++r) {
            const json& e = (*el)[r];
            if (!e.is_number_integer()) Fail(std::to_string(players) + " players: an elimination that is not a count");
            size.eliminations[r] = e.get<int>();
            const std::string where = std::to_string(players) + " players, round " + std::to_string(r + 1);
            if (!(*rounds)[r].is_object()) Fail(where + " is not an object");
            size.min[r] = Bounds((*rounds)[r], "min", where);
            size.max[r] = Bounds((*rounds)[r], "max", where);
        }
        // Runs once all four rounds are filled, because the slots needed in a round depend on the
        // eliminations before it.
        Check(players, size);
        t.sizes.emplace(players, std::move(size));
    }
    // A size left out must fail here, since the settings would otherwise accept it and score every
    // bot 0.
    for (int n : kSizes)
        if (!t.sizes.count(n)) Fail("no table for " + std::to_string(n) + " players");
    return t;
}

BattleRoyaleBotTables BattleRoyaleBotTables::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read " + file.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

BattleRoyaleBotTables BattleRoyaleBotTables::Load() {
    return Load(engine::Resources::AssetsDir() / "match" / "BattleRoyaleBots.json");
}

BattleRoyaleBotScoreSettings::BattleRoyaleBotScoreSettings(int count, int winInRow, const BattleRoyaleBotTables& tables)
    : count(count) {
    const auto it = tables.sizes.find(count);
    // The eliminations stay 0 and the bound lists stay empty, so Bounds answers {0, 0} for every
    // slot.
    if (it == tables.sizes.end()) return;
    EliminatedPlayersInRound = it->second.eliminations;
    min_ = it->second.min;
    max_ = it->second.max;
    // Only upper bounds grow, which keeps each minimum at or below its maximum. A streak of 3 adds
    // 600; a negative streak adds nothing.
    for (int& hi : max_[3]) hi += 200 * std::max(0, winInRow);
}

// Rounds count from 0 here, while the ranking table counts them from 1 and subtracts 1 before
// asking.
std::pair<int, int> BattleRoyaleBotScoreSettings::Bounds(int round, int pos) const {
    if (round < 0 || round > 3 || pos < 0) return {0, 0};
    const auto& lo = min_[static_cast<std::size_t>(round)];
    const auto& hi = max_[static_cast<std::size_t>(round)];
    if (static_cast<std::size_t>(pos) >= lo.size()) return {0, 0};
    return {lo[static_cast<std::size_t>(pos)], hi[static_cast<std::size_t>(pos)]};
}

// Integer division drops the last digit after the 5 is added: 14 gives 19 and then 10, while 15
// gives 20. This holds for scores of 0 and up, which the parser guarantees for the bounds.
int BattleRoyaleBotScoreSettings::RoundToTen(int score) { return (score + 5) / 10 * 10; }

int BattleRoyaleBotScoreSettings::GetBotRoundScore(int round, int pos) const {
    const auto [lo, hi] = Bounds(round, pos);
    // Returns before drawing, so a slot without points does not advance the random stream.
    if (hi <= 0) return 0;
    // Range leaves out its upper end, hence the + 1. Rounding comes after the draw, so a score can
    // land just outside the bounds: 47 as the maximum can yield 50.
    return RoundToTen(engine::Random::Range(lo, hi + 1));
}

}  // namespace vq
