/*
 * Shows the result of a finished league and pays its prize once per opening. The order within the
 * claim matters: claimed_ is set first, then the coins are added, Claimed lets its listeners
 * change the profile, and a single save covers both.
 */
#include "menu/leagues/LeaguePrizePopup.h"

#include "menu/common/MenuSprites.h"

namespace vq {

std::string LeaguePrizePopup::RankText(int pos) { return "YOU HAVE PLACED RANK    " + std::to_string(pos); }

void LeaguePrizePopup::ShowFor(int pos) {
    gameObject()->SetActive(true);
    if (RankTxt) RankTxt->SetText(RankText(pos));
    if (Block) Block->SetActive(false);
    claimed_ = false;
}

void LeaguePrizePopup::ShowDivision(const LeagueInfo& info) {
    if (DivisionTxt) DivisionTxt->SetText(info.DivisionName());
    if (DivisionIcon) {
        DivisionIcon->SetSprite(MenuSprites::Picture(info.LeagueImg()));
        DivisionIcon->SetNativeSize();
    }
}

bool LeaguePrizePopup::CurrentDivision(LeagueDivisions& division) const {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p || !p->LeaguesData) return false;
    division = p->LeaguesData->LeagueDivision;
    return true;
}

void LeaguePrizePopup::OnClaimBtnClick() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (claimed_ || !p) return;
    claimed_ = true;
    if (Block) Block->SetActive(true);
    Port->PlaySFX("Click");
    p->Coins += prize;
    Claimed.Invoke();
    Port->SaveProfile();
    // If the fly is missing or refuses to start, the hand-back happens at once; otherwise it waits
    // for the fly's end.
    if (!Fly || !Fly->PlayHeader([this] { RaiseStartNewLeague(); })) RaiseStartNewLeague();
}

}  // namespace vq
