#pragma once
// The simulated rivals of the weekly league: each rival's cups grow in steps towards its target over the
// seven days, one step per two hours; steps missed while the game was closed are all taken in one run.

#include "app/profile/LeaguesData.h"
#include "platform/time/DateTime.h"

namespace vq {

class LeagueRivals {
public:
    /// Update points a rival starts the week with (one per two hours of seven days).
    static constexpr int StartPoint = 84;

    struct Result {
        /// A step ran to its end (not stopped by the target rule): the table changed and wants saving.
        bool stepCompleted = false;
        /// A step was computed from the start point (a rival's first update of the week).
        bool firstUpdate = false;
        /// A completed step gained cups.
        bool gained = false;
    };

    /// The current update point at `now`: half the whole hours left in the week, 1 from the last two hours on.
    static int CurrentPoint(const LeaguesData& league, platform::DateTime now);
    /// Takes every step due at `now` for every rival (rows with an id other than 0).
    static Result AddCupsToPlayers(LeaguesData& league, platform::DateTime now);
    /// True when some rival stands below its target.
    static bool AnyRivalBelowTarget(const LeaguesData& league);
};

}  // namespace vq
