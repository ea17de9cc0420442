#pragma once
// What the promotion and stay popups share: the final place, the division shown, the prize and its claim.
// The claim adds the prize to the profile and lets the Leagues tab apply the league's result in the same save,
// so the prize can never be claimed twice (the finished league is gone once it is paid); the coin fly then
// animates it and the popup hands back to the tab at its end.

#include <string>

#include "app/records/LeagueInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/grants/CoinsFly.h"
#include "menu/leagues/LeaguePort.h"

namespace vq {

class LeaguePrizePopup : public engine::Component {
public:
    /// Blocks input while the prize is paid.
    engine::Ref<engine::GameObject> Block;
    engine::Ref<engine::Text> DivisionTxt, RankTxt, PrizeTxt;
    engine::Ref<engine::Image> DivisionIcon;
    /// The coin fly in its header form (on the popup's object).
    engine::Ref<CoinsFly> Fly;
    /// The Leagues tab's port; not owned.
    LeaguePort* Port = nullptr;
    /// Raised at the claim once the prize is in the profile and before the save.
    engine::Event<> Claimed;
    /// The coins the claim pays.
    int prize = 0;

    /// Pays the prize once, saves and runs the coin fly.
    void OnClaimBtnClick();
    /// The claim has been made since the last opening.
    bool claimed() const { return claimed_; }

    /// "YOU HAVE PLACED RANK    " and the place.
    static std::string RankText(int pos);

protected:
    /// Shows the popup for a place: the rank text, the blocker hidden, no claim made.
    void ShowFor(int pos);
    /// The division's name and badge.
    void ShowDivision(const LeagueInfo& info);
    /// The division being finished (none without a profile or league).
    bool CurrentDivision(LeagueDivisions& division) const;
    /// Hands back to the tab at the end of the coin fly.
    virtual void RaiseStartNewLeague() = 0;

private:
    bool claimed_ = false;
};

}  // namespace vq
