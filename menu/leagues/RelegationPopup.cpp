/*
 * Shows the place and the division one step down. The rank is written first, so it appears even
 * when the profile or its league data is missing.
 */
#include "menu/leagues/RelegationPopup.h"

#include "menu/common/MenuSprites.h"
#include "menu/leagues/LeaguePrizePopup.h"
#include "menu/leagues/WeeklyLeague.h"

namespace vq {

void RelegationPopup::Open(int pos) {
    gameObject()->SetActive(true);
    if (RankTxt) RankTxt->SetText(LeaguePrizePopup::RankText(pos));
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p || !p->LeaguesData) return;
    // Division 5 gives 4; the clamp in NextDivision keeps division 0 at 0.
    const LeagueDivisions down = WeeklyLeague::NextDivision(p->LeaguesData->LeagueDivision, LeagueOutcome::Relegate);
    const LeagueInfo* info = WeeklyLeague::InfoOf(Port->Leagues(), down);
    if (!info) return;
    if (DivisionTxt) DivisionTxt->SetText(info->DivisionName());
    if (DivisionIcon) {
        DivisionIcon->SetSprite(MenuSprites::Picture(info->LeagueImg()));
        DivisionIcon->SetNativeSize();
    }
}

}  // namespace vq
