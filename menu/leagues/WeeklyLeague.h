#pragma once
// The rules of the weekly league of ten, apart from its screen: the target bands of the rivals, a new table,
// the order the table is shown in, the place, what a place earns in each division, the top-division winner's
// trophies and the repair of a stored league that cannot be right.

#include <string>
#include <vector>

#include "app/profile/LeaguesData.h"
#include "app/profile/Player.h"
#include "app/records/Character.h"
#include "app/records/LeagueInfo.h"
#include "platform/time/DateTime.h"

namespace vq {

enum class LeagueOutcome { Promote, Stay, Relegate };

class WeeklyLeague {
public:
    static constexpr int RowCount = 10;
    static constexpr int DivisionCount = 12;
    static constexpr int LeagueDays = 7;
    /// Trophies the profile needs before the tab shows a league.
    static constexpr int CupsToPlay = 20;

    /// An inclusive range of target cups.
    struct Band {
        int min = 0, max = 0;
    };
    /// The band a rival's target is drawn from (`CupsLimit`).
    static Band CupsLimit(LeagueDivisions division, LeaguePosition position);
    /// Rivals 1 to 3 aim high, 4 to 6 at the middle, 7 to 9 low.
    static LeaguePosition PositionOf(int rivalId);

    /// A new active table started at `now`: the user's row first, then nine rivals with names, countries,
    /// targets and avatars drawn from the engine generator. The division stays; nothing is saved.
    static void InitLeague(LeaguesData& league, const Player& profile, const std::vector<std::string>& names,
                           const std::vector<std::string>& countries, const std::vector<Character>& characters,
                           platform::DateTime now);
    /// A character whose trophy limit is at most `target` (the lowest-limit character when none is).
    static int ChooseAvatar(const std::vector<Character>& characters, int target);

    /// What a stored league needs before it is shown.
    enum class Repair { Sound, Mended, Rebuild };
    /// Brings a stored league into range: a division outside the twelve is moved to the nearest, negative
    /// scores and targets to 0, a start dated after `now` (a clock set back) to `now`. A table that is not the
    /// user and nine rivals with ids 1 to 9 cannot be mended and is to be built again.
    static Repair Check(LeaguesData& league, platform::DateTime now);

    /// The table as shown: most cups first, ties in table order, and the user above every rival tied with
    /// the user. The stored table keeps its creation order.
    static std::vector<LeaguePlayer> DisplayOrder(const LeaguesData& league);
    /// The user's 1-based place in a shown order (0 when the user's row is missing).
    static int PlaceOf(const std::vector<LeaguePlayer>& order);

    /// Whole days since the start.
    static int ElapsedDays(const LeaguesData& league, platform::DateTime now);
    /// The week is over: more than six whole days since the start.
    static bool IsOver(const LeaguesData& league, platform::DateTime now);
    /// The time left until the end of the week (negative after it).
    static platform::TimeSpan Left(const LeaguesData& league, platform::DateTime now);
    /// The countdown text: days, "D ", hours, "H ", minutes, "M" with hours and minutes padded to two digits;
    /// 0D 00H 00M once it has run out.
    static std::string CountdownText(platform::TimeSpan left);
    /// The countdown has run out: days, hours and minutes all 0 or less.
    static bool CountdownOver(platform::TimeSpan left);

    /// Places 1 to 3 move up (they stay in the top division), 8 to 10 move down (they stay in the lowest).
    static LeagueOutcome OutcomeFor(LeagueDivisions division, int place);
    /// The division after an outcome, kept within the twelve.
    static LeagueDivisions NextDivision(LeagueDivisions division, LeagueOutcome outcome);
    /// The coins a place earns: a promotion the promotion prize of the division left, a stay its stay prize
    /// (the promotion prize for the top three of the top division), a relegation nothing; nothing when the
    /// division has no league data.
    static int Prize(const std::vector<LeagueInfo>& leagues, LeagueDivisions division, int place);
    /// The league data of a division, or none.
    static const LeagueInfo* InfoOf(const std::vector<LeagueInfo>& leagues, LeagueDivisions division);

    /// The two trophies of a top-division win each counted once more (an accumulative one always, another
    /// only the first time); false when neither changed.
    static bool UpdateTrophy(Player& profile);

    static bool InRange(int division) { return division >= 0 && division < DivisionCount; }
};

}  // namespace vq
