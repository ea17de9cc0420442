/*
 * Shows the kept division and its prize, and lets the prize alone decide which control appears.
 */
#include "menu/leagues/StayPopup.h"

#include "menu/leagues/WeeklyLeague.h"

namespace vq {

void StayPopup::Open(int pos) {
    ShowFor(pos);
    prize = 0;
    LeagueDivisions current{};
    if (Port && CurrentDivision(current)) {
        if (const LeagueInfo* info = WeeklyLeague::InfoOf(Port->Leagues(), current)) ShowDivision(*info);
        prize = WeeklyLeague::Prize(Port->Leagues(), current, pos);
    }
    if (Prize) Prize->SetActive(prize > 0);
    if (PrizeTxt) PrizeTxt->SetText(std::string("+").append(std::to_string(prize)));
    // Prize returns no negative number, so the two conditions can't both hold or both fail.
    if (ClaimBtn) ClaimBtn->SetActive(prize > 0);
    if (OkBtn) OkBtn->SetActive(prize == 0);
}

}  // namespace vq
