#pragma once
// The Leagues tab: the weekly league table of the user and nine simulated rivals, the list of the twelve
// divisions, the countdown to the end of the week and, when the week is over, the result popup. A result is
// applied once, when the user confirms it (the division changes and the next league starts in the same save as
// the prize), so opening the tab again before confirming only shows the same result again.

#include <memory>
#include <vector>

#include "app/profile/LeaguePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/leagues/DivisionItem.h"
#include "menu/leagues/LeaguePlayerItem.h"
#include "menu/leagues/LeaguePort.h"
#include "menu/leagues/PromotePopup.h"
#include "menu/leagues/RelegationPopup.h"
#include "menu/leagues/StayPopup.h"
#include "menu/leagues/WeeklyLeague.h"

namespace vq {

class LeaguesPopup : public engine::Component {
public:
    LeaguesPopup();

    /// The two panels and the buttons that switch to them.
    engine::Ref<engine::GameObject> LeaguesTab, DivisionsTab, LeaguesBtn, DivisionsBtn;
    engine::Ref<engine::GameObject> NotEnoughCupsPopup;
    /// The header with the countdown.
    engine::Ref<engine::GameObject> Top;
    engine::Ref<engine::Text> TimerTxt;
    engine::Ref<vq::RelegationPopup> RelegationPopup;
    engine::Ref<vq::StayPopup> StayPopup;
    engine::Ref<vq::PromotePopup> PromotePopup;
    /// The card of the league's division above the table.
    engine::Ref<DivisionItem> LeagueDivisionItem;
    /// The ten rows, top to bottom.
    std::vector<engine::Ref<LeaguePlayerItem>> LeaguePlayers;
    /// One card per division.
    std::vector<engine::Ref<DivisionItem>> DivisionItems;
    /// The game's side of the tab; set by the scene.
    std::unique_ptr<LeaguePort> Port;
    /// The countdown runs.
    bool isTimerActive = false;

    /// The tab is chosen: the not-enough-trophies notice below 20 trophies, else the league (a first one started).
    void Open();
    /// Starts a league in the current division and shows it.
    void OnStartNewLeague();
    /// 0 the table, 1 the divisions.
    void SwitchTab(int id);
    /// Advances the rivals, redraws the table and the cards, and finishes the week or runs the countdown.
    void ShowLeague();
    /// The rivals' steps due now; saves when one was completed.
    void AddCupsToPlayers();
    /// Orders the table and fills the rows and the division cards.
    void DisplayPlayersAndDivisions();
    /// Ends the week and opens the popup of the user's place.
    void FinishLeague();
    /// A new table in the current division, saved.
    void InitLeague();
    /// The stay popup's hand-back (its OK control plays the click).
    void OnOkStayPopupClick(bool isPlay);
    /// The relegation popup's control.
    void OnOkRelegationPopupClick();
    /// The promotion popup's hand-back.
    void OnPromoteStartNewLeague();
    void ClickSound();

    void Update() override;
    void OnDestroy() override;

    /// The table as last shown.
    const std::vector<LeaguePlayer>& Shown() const { return shown_; }
    /// The place of the result waiting for confirmation (0 when none is).
    int PendingPlace() const { return resultPending_ ? pendingPlace_ : 0; }

private:
    LeaguesData* League() const;
    void Wire();
    /// The confirmed result: the division moves, the winner's trophies are counted, the next table is built
    /// (not saved); false when no result was waiting.
    bool ApplyResult(LeagueOutcome outcome);
    void OnResultClaimed();
    /// Hides a result popup and shows the league that follows.
    void ShowNext(engine::GameObject* popup);
    void HideResults();

    std::vector<LeaguePlayer> shown_;
    bool wired_ = false;
    bool resultPending_ = false;
    int pendingPlace_ = 0;
    LeagueOutcome pendingOutcome_ = LeagueOutcome::Stay;
};

}  // namespace vq
