/*
 * Fills the promotion result from the current division: the card shows the division one step
 * above, while the prize is that of the division being left. Without a port or division, "+0"
 * stays.
 */
#include "menu/leagues/PromotePopup.h"

#include "menu/leagues/WeeklyLeague.h"

namespace vq {

void PromotePopup::Open(int pos) {
    ShowFor(pos);
    prize = 0;
    if (PrizeTxt) PrizeTxt->SetText("+0");
    LeagueDivisions current{};
    if (!Port || !CurrentDivision(current)) return;
    const LeagueDivisions next = WeeklyLeague::NextDivision(current, LeagueOutcome::Promote);
    if (const LeagueInfo* up = WeeklyLeague::InfoOf(Port->Leagues(), next)) ShowDivision(*up);
    prize = WeeklyLeague::Prize(Port->Leagues(), current, pos);
    if (PrizeTxt) PrizeTxt->SetText(std::string("+").append(std::to_string(prize)));
}

}  // namespace vq
