/*
 * Runs the ranking of a battle royale from round to round. Init resets the rows, SetBotRound rolls
 * the bots' scores and starts their reveals, Step pays them out over the frames, and
 * CheckElimination completes, sorts and cuts the table. The player's total bypasses the reveals
 * and changes at once through AddPlayerScore. Reveal state is keyed by row pointer, not by index,
 * so sorting the rows does not mix it up.
 */
#include "match/royale/BattleRoyaleTable.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/random/RandomExtensions.h"

namespace vq {

namespace {

/// The rules' generator as the shuffles take one.
struct RulesDraw {
    int Next(int n) { return engine::Random::Range(0, n); }
};

}  // namespace

std::string BattleRoyaleTable::CheckLineUp(const vq::BattleRoyale& lineUp) {
    const int n = lineUp.PlayersCount;
    if (n != 10 && n != 20 && n != 40) return "a line-up of " + std::to_string(n) + " players";
    // The null test comes first, and the message repeats it, because Players may be unset.
    if (!lineUp.Players || static_cast<int>(lineUp.Players->size()) != n)
        return "a line-up of " + std::to_string(n) + " players with " +
               std::to_string(lineUp.Players ? lineUp.Players->size() : 0) + " rows";
    int players = 0;
    for (const auto& row : *lineUp.Players) {
        if (!row) return "a line-up with a missing row";
        players += row->IsPlayer ? 1 : 0;
    }
    if (players != 1) return "a line-up with " + std::to_string(players) + " rows of the player";
    return "";
}

// The row objects are shared with the caller, so these resets show in the line-up as well. Old
// reveals must go, or totals of an earlier match would carry over.
void BattleRoyaleTable::Init(const Rows& rows, BattleRoyaleBotScoreSettings settings) {
    rows_ = rows;
    settings_ = std::move(settings);
    reveals_.clear();
    int pos = 1;
    for (const auto& row : rows_) {
        row->Score = 0;
        row->CurrentRoundScore = 0;
        row->IsEliminated = false;
        row->Position = pos++;
        reveals_[row.get()] = Reveal{};
    }
}

// Creates an empty reveal for a row not seen before, unlike RevealOf, which leaves the map as it
// is.
BattleRoyaleTable::Reveal& BattleRoyaleTable::MutableReveal(const BattleRoyalePlayerModel* row) { return reveals_[row]; }

const BattleRoyaleTable::Reveal& BattleRoyaleTable::RevealOf(const BattleRoyalePlayerModel* row) const {
    static const Reveal none{};
    const auto it = reveals_.find(row);
    return it != reveals_.end() ? it->second : none;
}

BattleRoyalePlayerModel* BattleRoyaleTable::PlayerRow() const {
    for (const auto& row : rows_)
        if (row->IsPlayer) return row.get();
    return nullptr;
}

void BattleRoyaleTable::SetBotRound(int round, int roundTime) {
    std::vector<std::size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    RulesDraw draw;
    // Slot bounds rise with the slot number, so the shuffle keeps a bot's place in the table from
    // deciding its range.
    RandomExtensions::Shuffle(draw, order);
    int slot = 0;
    for (std::size_t i : order) {
        BattleRoyalePlayerModel& row = *rows_[i];
        if (row.IsPlayer || row.IsEliminated) continue;
        // The slot advances only for bots still in the game, so they fill slots 0, 1, 2 and so on
        // without gaps.
        row.CurrentRoundScore = settings_.GetBotRoundScore(round - 1, slot++);
    }
    // Needs its own pass after the rolls, since SetRoundTime reads CurrentRoundScore.
    for (const auto& row : rows_)
        if (!row->IsEliminated) SetRoundTime(*row, roundTime);
}

void BattleRoyaleTable::SetRoundTime(BattleRoyalePlayerModel& row, int time) {
    // The reveal ends 2 s before the round's clock.
    Reveal& r = MutableReveal(&row);
    const int t = time - 2;
    r.roundTime = t;
    r.timeLeft = static_cast<float>(t);
    // A round score of 1000 gives 1000 / 15 = 66, cut to 60 per step. Below 150 the step is 0 and
    // all the points arrive at the end.
    r.scoreStep = row.CurrentRoundScore / stepsCount / 10 * 10;
    // Adds to the total of earlier rounds, so call this once per row and round; a second call
    // would count the score twice.
    r.currentScore += row.IsPlayer ? 0 : row.CurrentRoundScore;
    r.timeStep = static_cast<float>(t) / static_cast<float>(stepsCount);
    // With a 35 s clock t is 33 and the mean step 2.2 s, so the first step falls about 3.7 to 5.2
    // s in. The random part keeps the bots from scoring in unison.
    r.currentTimeStep = r.timeStep + static_cast<float>(1.5 + 1.5 * stepTimes_.NextDouble());
    r.isRoundActive = !row.IsPlayer;
}

void BattleRoyaleTable::AddPlayerScore(int points) {
    BattleRoyalePlayerModel* me = PlayerRow();
    if (!me) return;
    me->Score = std::max(0, me->Score + points);
    // Raised even when the clamp leaves the total at 0.
    ScoreUpdated.Invoke();
}

void BattleRoyaleTable::Update() { Step(engine::Time::deltaTime()); }

void BattleRoyaleTable::Step(float dt) {
    bool changed = false;
    for (const auto& row : rows_) {
        if (row->IsPlayer) continue;
        Reveal& r = MutableReveal(row.get());
        if (!r.isRoundActive || r.timeLeft <= 0) continue;
        r.timeLeft -= dt;
        if (r.timeLeft > 0) {
            r.currentTimeStep -= dt;
            if (r.currentTimeStep > 0) continue;
            // The next wait is the mean plus or minus up to 1 s. It restarts from there without
            // carrying over lost time, so one call pays at most one step per row.
            r.currentTimeStep = r.timeStep + static_cast<float>(2.0 * stepTimes_.NextDouble() - 1.0);
            row->Score += r.scoreStep;
        } else {
            // The round's rest arrives at once.
            row->Score = r.currentScore;
            r.isRoundActive = false;
        }
        changed = true;
    }
    if (changed) ScoreUpdated.Invoke();
}

// Pays out what running reveals still owe. The player's row is passed over because its
// currentScore stays 0 and would wipe out the real total.
void BattleRoyaleTable::FinishReveals() {
    bool changed = false;
    for (const auto& row : rows_) {
        Reveal& r = MutableReveal(row.get());
        if (row->IsPlayer || !r.isRoundActive) continue;
        r.isRoundActive = false;
        r.timeLeft = 0;
        row->Score = r.currentScore;
        changed = true;
    }
    if (changed) ScoreUpdated.Invoke();
}

void BattleRoyaleTable::Rank() {
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a->Score > b->Score; });
    int pos = 1;
    for (const auto& row : rows_) row->Position = pos++;
}

int BattleRoyaleTable::EliminatedIn(int round) const {
    if (round < 1 || round > 4) return 0;
    return settings_.EliminatedPlayersInRound[static_cast<std::size_t>(round - 1)];
}

int BattleRoyaleTable::EliminatedBefore(int round) const {
    int s = 0;
    for (int r = 1; r < round && r <= 4; ++r) s += EliminatedIn(r);
    return s;
}

// With 20 rows and 5 going out in each of rounds 1 and 2, round 2 gives 20 - 5 - 5 = 10: rows 10
// to 14 are at risk, and 15 to 19 are the places already cut.
int BattleRoyaleTable::ZoneStart(int round) const {
    return static_cast<int>(rows_.size()) - EliminatedBefore(round) - EliminatedIn(round);
}

int BattleRoyaleTable::RedLineIndex(int round) const { return round >= 1 && round <= 3 ? ZoneStart(round) : -1; }

bool BattleRoyaleTable::CheckElimination(int round) {
    // Must precede Rank, or bots would be sorted by half-revealed totals.
    FinishReveals();
    Rank();
    // Since round is the one just entered, this equals ZoneStart(round - 1). For round 1 it is the
    // row count, so nobody goes out.
    const int from = static_cast<int>(rows_.size()) - EliminatedBefore(round);
    bool playerOut = false;
    int stamped = 0;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        if (i < from) continue;
        BattleRoyalePlayerModel* row = rows_[static_cast<std::size_t>(i)].get();
        // Tested before the skip below, so a player's row that went out earlier still counts as
        // out.
        playerOut = playerOut || row->IsPlayer;
        if (row->IsEliminated) continue;
        row->IsEliminated = true;
        MutableReveal(row).isRoundActive = false;
        // Only newly eliminated rows take a delay: 0, 0.25, 0.5 s and so on down the table. The
        // row is already marked out when listeners hear of it.
        RowEliminated.Invoke(row, 0.25f * static_cast<float>(stamped++));
    }
    return playerOut;
}

int BattleRoyaleTable::PlayerPosition() const {
    const BattleRoyalePlayerModel* me = PlayerRow();
    // This is the place from the last Rank or Init; score changes since then do not move it.
    return me ? me->Position : 0;
}

}  // namespace vq
