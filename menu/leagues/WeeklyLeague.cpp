/*
 * Holds the rules of the weekly league as functions without state of their own; the current time
 * is passed in. InitLeague builds rows with ids 0 to 9, where 0 is the user, Check accepts a
 * stored table only with those same ids, and DisplayOrder and PlaceOf find the user by id 0. The
 * place then leads through OutcomeFor to the outcome on which NextDivision and Prize rest.
 */
#include "menu/leagues/WeeklyLeague.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/core/Random.h"
#include "framework/random/RandomExtensions.h"
#include "menu/lobby/BotOpponent.h"
#include "menu/rivals/LeagueRivals.h"

namespace vq {
namespace {

using Bands = std::array<WeeklyLeague::Band, 3>;

// Top, Mid and Bottom of each division; neighbouring bands may overlap.
constexpr std::array<Bands, WeeklyLeague::DivisionCount> kCupsLimit = {{
    {{{18, 24}, {10, 18}, {5, 10}}},
    {{{20, 28}, {12, 19}, {7, 11}}},
    {{{25, 32}, {15, 24}, {5, 14}}},
    {{{27, 45}, {16, 26}, {5, 15}}},
    {{{30, 50}, {19, 29}, {5, 18}}},
    {{{30, 60}, {19, 29}, {5, 18}}},
    {{{30, 70}, {19, 29}, {5, 18}}},
    {{{90, 140}, {45, 69}, {10, 44}}},
    {{{90, 140}, {55, 89}, {15, 54}}},
    {{{140, 200}, {70, 139}, {40, 69}}},
    {{{220, 300}, {150, 219}, {70, 149}}},
    {{{300, 500}, {160, 299}, {90, 159}}},
}};

// Moves a number outside the table to the nearest end, -1 to 0 and 14 to 11, so that it can index
// kCupsLimit.
int Clamped(int division) { return std::clamp(division, 0, WeeklyLeague::DivisionCount - 1); }

}  // namespace

// Both indexes are clamped before the lookup, so a damaged division or position still yields a
// band.
WeeklyLeague::Band WeeklyLeague::CupsLimit(LeagueDivisions division, LeaguePosition position) {
    const auto d = static_cast<std::size_t>(Clamped(static_cast<int>(division)));
    const auto p = static_cast<std::size_t>(std::clamp(static_cast<int>(position), 0, 2));
    return kCupsLimit[d][p];
}

LeaguePosition WeeklyLeague::PositionOf(int rivalId) {
    if (rivalId <= 3) return LeaguePosition::Top;
    return rivalId <= 6 ? LeaguePosition::Mid : LeaguePosition::Bottom;
}

// Collects the ids whose limit the target reaches and draws one. With limits 0, 15 and 30, a
// target of 20 leaves the first two to choose from.
int WeeklyLeague::ChooseAvatar(const std::vector<Character>& characters, int target) {
    std::vector<int> ids;
    for (const Character& c : characters)
        if (c.CupsLimit() <= target) ids.push_back(c.Id());
    if (ids.empty()) {
        // Authored data always has a character for the lowest target; without one the most open one stands in.
        auto lowest = std::min_element(characters.begin(), characters.end(),
                                       [](const Character& a, const Character& b) { return a.CupsLimit() < b.CupsLimit(); });
        // An empty character list gives id 0.
        return lowest == characters.end() ? 0 : lowest->Id();
    }
    RandomExtensions::Shuffle(ids);
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

// Replaces whatever table the league held; the scores all start at 0.
void WeeklyLeague::InitLeague(LeaguesData& league, const Player& profile, const std::vector<std::string>& names,
                              const std::vector<std::string>& countries, const std::vector<Character>& characters,
                              platform::DateTime now) {
    league.IsLeagueActive = true;
    league.LeagueStartTime = now;
    // The stored division itself is corrected, not just the index CupsLimit uses, so a stored 15
    // becomes 11.
    league.LeagueDivision = static_cast<LeagueDivisions>(Clamped(static_cast<int>(league.LeagueDivision)));
    league.Players = NewList<LeaguePlayer>();
    league.Players->push_back(LeaguePlayer(profile.Name.value_or(""), profile.Country.value_or(""), 0, 0,
                                           profile.CharacterId, LeaguePosition::Top, 0, 0));
    for (int id = 1; id < RowCount; ++id) {
        // The draws are made in separate statements to fix their order. As constructor arguments
        // they could run in any order, and the same generator state could give different tables.
        std::string name = BotOpponent::ChooseName(names);
        std::string country = BotOpponent::ChooseCountry(countries);
        const LeaguePosition position = PositionOf(id);
        const Band band = CupsLimit(league.LeagueDivision, position);
        // The upper bound of Range is exclusive, hence the + 1: the band 18 to 24 asks for
        // Range(18, 25) and can give 24.
        const int target = engine::Random::Range(band.min, band.max + 1);
        const int avatar = ChooseAvatar(characters, target);
        league.Players->push_back(LeaguePlayer(std::move(name), std::move(country), 0, id, avatar, position, target,
                                               LeagueRivals::StartPoint));
    }
}

// Mends in place as it goes. When it returns Rebuild, the division and start time may already have
// been corrected, but no score or target has been touched.
WeeklyLeague::Repair WeeklyLeague::Check(LeaguesData& league, platform::DateTime now) {
    bool mended = false;
    const int division = static_cast<int>(league.LeagueDivision);
    if (!InRange(division)) {
        league.LeagueDivision = static_cast<LeagueDivisions>(Clamped(division));
        mended = true;
    }
    // A start in the future would make the elapsed time negative and stretch the week beyond seven
    // days.
    if (league.LeagueStartTime > now) {
        league.LeagueStartTime = now;
        mended = true;
    }
    if (!league.Players || league.Players->size() != static_cast<std::size_t>(RowCount)) return Repair::Rebuild;
    // Ten rows with ids from 0 to 9 and no repeat mean that each id occurs exactly once, so the
    // user's row is surely there. Their order isn't checked.
    std::array<bool, RowCount> seen{};
    for (const LeaguePlayer& row : *league.Players) {
        if (row.Id < 0 || row.Id >= RowCount || seen[static_cast<std::size_t>(row.Id)]) return Repair::Rebuild;
        seen[static_cast<std::size_t>(row.Id)] = true;
    }
    for (LeaguePlayer& row : *league.Players) {
        for (int* value : {&row.Cups, &row.TargetCups}) {
            if (*value < 0) {
                *value = 0;
                mended = true;
            }
        }
    }
    return mended ? Repair::Mended : Repair::Sound;
}

// Works on a copy, so the stored rows keep their order. A league without a table gives an empty
// list.
std::vector<LeaguePlayer> WeeklyLeague::DisplayOrder(const LeaguesData& league) {
    std::vector<LeaguePlayer> order;
    if (!league.Players) return order;
    order = *league.Players;
    // The sort must be stable, or tied rivals could change places between two redraws.
    std::stable_sort(order.begin(), order.end(),
                     [](const LeaguePlayer& a, const LeaguePlayer& b) { return a.Cups > b.Cups; });
    auto me = std::find_if(order.begin(), order.end(), [](const LeaguePlayer& r) { return r.Id == 0; });
    // Lifts the user past tied rivals one swap at a time, leaving the rivals' own order intact.
    // Ids 4, 2, 0 with 30, 20 and 20 cups become 4, 0, 2. This matters when the user's row isn't
    // stored first.
    while (me != order.end() && me != order.begin() && std::prev(me)->Cups == me->Cups) {
        std::iter_swap(me, std::prev(me));
        --me;
    }
    return order;
}

int WeeklyLeague::PlaceOf(const std::vector<LeaguePlayer>& order) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].Id == 0) return static_cast<int>(i) + 1;
    return 0;
}

platform::TimeSpan WeeklyLeague::Left(const LeaguesData& league, platform::DateTime now) {
    return (league.LeagueStartTime + platform::TimeSpan::FromDays(LeagueDays)) - now;
}

int WeeklyLeague::ElapsedDays(const LeaguesData& league, platform::DateTime now) {
    return (now - league.LeagueStartTime).Days();
}

// After 6 days and 23 hours the whole days are 6 and the week still runs; at exactly 7 days it is
// over.
bool WeeklyLeague::IsOver(const LeaguesData& league, platform::DateTime now) {
    return ElapsedDays(league, now) > LeagueDays - 1;
}

// 2 days, 3 hours and 5 minutes give "2D 03H 05M". Time that has run out is set to zero first, so
// no minus sign can appear.
std::string WeeklyLeague::CountdownText(platform::TimeSpan left) {
    if (CountdownOver(left)) left = platform::TimeSpan::Zero();
    auto two = [](int v) {
        const std::string digits = std::to_string(v);
        return v <= 9 ? "0" + digits : digits;
    };
    return std::to_string(left.Days()) + "D " + two(left.Hours()) + "H " + two(left.Minutes()) + "M";
}

// Seconds don't count: with 59 seconds left this is already true, while IsOver waits for the full
// seven days.
bool WeeklyLeague::CountdownOver(platform::TimeSpan left) {
    return left.Days() <= 0 && left.Hours() <= 0 && left.Minutes() <= 0;
}

// Places 4 to 7 stay in any division, and so does 0, PlaceOf's answer for a missing user row. At
// the ends, place 2 in division 11 and place 9 in division 0 also stay.
LeagueOutcome WeeklyLeague::OutcomeFor(LeagueDivisions division, int place) {
    const int d = static_cast<int>(division);
    if (place >= 1 && place <= 3) return d < DivisionCount - 1 ? LeagueOutcome::Promote : LeagueOutcome::Stay;
    if (place >= 8) return d > 0 ? LeagueOutcome::Relegate : LeagueOutcome::Stay;
    return LeagueOutcome::Stay;
}

LeagueDivisions WeeklyLeague::NextDivision(LeagueDivisions division, LeagueOutcome outcome) {
    int d = static_cast<int>(division);
    if (outcome == LeagueOutcome::Promote) ++d;
    if (outcome == LeagueOutcome::Relegate) --d;
    return static_cast<LeagueDivisions>(Clamped(d));
}

// The first match wins. The pointer refers into the caller's vector and holds only while that
// vector is alive and unchanged.
const LeagueInfo* WeeklyLeague::InfoOf(const std::vector<LeagueInfo>& leagues, LeagueDivisions division) {
    for (const LeagueInfo& info : leagues)
        if (info.Division() == division) return &info;
    return nullptr;
}

// Expects the division the week was played in, before NextDivision is applied. A negative prize in
// the data counts as 0.
int WeeklyLeague::Prize(const std::vector<LeagueInfo>& leagues, LeagueDivisions division, int place) {
    const LeagueInfo* info = InfoOf(leagues, division);
    if (!info) return 0;
    switch (OutcomeFor(division, place)) {
        case LeagueOutcome::Promote:
            return std::max(0, info->PromotePrize());
        case LeagueOutcome::Stay:
            if (place < 4 && division == LeagueDivisions::UltimateChampion) return std::max(0, info->PromotePrize());
            return std::max(0, info->StayPrize());
        case LeagueOutcome::Relegate:
            break;
    }
    return 0;
}

// The result tells the caller whether the profile changed; a profile without trophy data is left
// alone.
bool WeeklyLeague::UpdateTrophy(Player& profile) {
    if (!profile.TrophyRoomData) return false;
    bool changed = false;
    for (TrophyRoomItem& item : *profile.TrophyRoomData) {
        const bool winner = (item.TrophyType == TrophyType::Emblem && item.Id == 0) ||
                            (item.TrophyType == TrophyType::RareTrophy && item.Id == 9);
        // An accumulative trophy goes from 3 to 4, another kind only from 0 to 1. A count at
        // INT_MAX is skipped because adding one would overflow.
        if (!winner || !(item.IsAccumulative || item.Count == 0) || item.Count == INT_MAX) continue;
        ++item.Count;
        changed = true;
    }
    return changed;
}

}  // namespace vq
