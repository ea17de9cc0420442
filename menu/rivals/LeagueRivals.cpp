/*
 * Brings each rival's stored update point down to the league's current one, adding cups at the
 * steps between. CurrentPoint sets the point to reach, AddCupsToPlayers walks every row there, and
 * storing the new point keeps a step from being taken twice.
 */
#include "menu/rivals/LeagueRivals.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace vq {

int LeagueRivals::CurrentPoint(const LeaguesData& league, platform::DateTime now) {
    platform::TimeSpan left = (league.LeagueStartTime + platform::TimeSpan::FromDays(7)) - now;
    const long long h = static_cast<long long>(left.Days()) * 24 + left.Hours();
    // With 3 days and 5 hours left, h is 77 and the point 38. The floor of 1 keeps the division by
    // c in AddCupsToPlayers valid after the week ends.
    return h > 1 ? static_cast<int>(h / 2) : 1;
}

LeagueRivals::Result LeagueRivals::AddCupsToPlayers(LeaguesData& league, platform::DateTime now) {
    Result result;
    if (!league.Players) return result;
    const int c = CurrentPoint(league, now);
    const int minutesSinceStart = (now - league.LeagueStartTime).Minutes();
    for (LeaguePlayer& row : *league.Players) {
        if (row.Id == 0) continue;
        // No step ever raises the point above the start, so a larger stored one is read as the start.
        int p = std::min(row.UpdatePoint, StartPoint);
        while (p > c) {
            if (p == StartPoint && minutesSinceStart < 10) break;
            if (p == StartPoint) result.firstUpdate = true;
            // Missed steps all divide by c, not by p: with 80 cups missing and c at 20, e is 4, g
            // is 1 and the draw is Range(3, 6).
            const int e = (row.TargetCups - row.Cups) / c;
            int gain = 0;
            if (e != 0) {
                const int g = static_cast<int>(std::ceil(static_cast<float>(e) * 0.25f));
                gain = engine::Random::Range(e - g, e + g + 1);
            } else {
                const int r = engine::Random::Range(0, 101);
                gain = static_cast<float>(r) <= static_cast<float>(row.TargetCups - row.Cups) / c * 50.0f ? 1 : 0;
            }
            row.Cups += gain;
            // An overshoot, or a last step (2 to 1) that falls short, puts the rival exactly on
            // its target; at point 1 no later step is due.
            if (row.Cups > row.TargetCups || (p == 2 && row.Cups < row.TargetCups)) {
                row.Cups = row.TargetCups;
                p = 1;
                break;
            }
            --p;
            result.stepCompleted = true;
            if (gain > 0) result.gained = true;
        }
        row.UpdatePoint = p;
    }
    return result;
}

bool LeagueRivals::AnyRivalBelowTarget(const LeaguesData& league) {
    if (!league.Players) return false;
    return std::any_of(league.Players->begin(), league.Players->end(),
                       [](const LeaguePlayer& row) { return row.Id != 0 && row.Cups < row.TargetCups; });
}

}  // namespace vq
