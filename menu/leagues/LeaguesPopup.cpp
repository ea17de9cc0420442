/*
 * Runs the weekly league tab: its opening, the countdown, the result and the start of the next
 * week. Open checks the cups and the stored data, then ShowLeague updates the rivals' cups, draws
 * the table and either arms the timer that Update follows or goes to FinishLeague. FinishLeague
 * records the place and outcome and opens a result popup, whose claim or OK leads to ApplyResult.
 * resultPending_ lets that method act once per result, however many of the popup's events arrive.
 * shown_ has to be fresh before FinishLeague, which takes the user's place from it.
 */
#include "menu/leagues/LeaguesPopup.h"

#include "menu/rivals/LeagueRivals.h"
#include "platform/time/DateTime.h"

namespace vq {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

LeaguesPopup::LeaguesPopup() {
    BindMethod("Open", &LeaguesPopup::Open);
    BindMethod("OnStartNewLeague", &LeaguesPopup::OnStartNewLeague);
    BindMethod("SwitchTab", &LeaguesPopup::SwitchTab);
}

LeaguesData* LeaguesPopup::League() const {
    Player* p = Port ? Port->Profile() : nullptr;
    return p ? p->LeaguesData.get() : nullptr;
}

// The body runs once, so Port has to be set before the first Open; the popups receive the bare
// pointer and do not own it.
void LeaguesPopup::Wire() {
    if (wired_) return;
    wired_ = true;
    if (StayPopup) {
        StayPopup->Port = Port.get();
        StayPopup->StartNewLeague.Add(this, &LeaguesPopup::OnOkStayPopupClick);
        StayPopup->Claimed.Add(this, &LeaguesPopup::OnResultClaimed);
    }
    if (PromotePopup) {
        PromotePopup->Port = Port.get();
        PromotePopup->StartNewLeague.Add(this, &LeaguesPopup::OnPromoteStartNewLeague);
        PromotePopup->Claimed.Add(this, &LeaguesPopup::OnResultClaimed);
    }
    // This popup only gets the port; its result is applied in OnOkRelegationPopupClick.
    if (RelegationPopup) RelegationPopup->Port = Port.get();
}

void LeaguesPopup::OnDestroy() {
    if (!wired_) return;
    if (StayPopup) {
        StayPopup->StartNewLeague.Remove(this, &LeaguesPopup::OnOkStayPopupClick);
        StayPopup->Claimed.Remove(this, &LeaguesPopup::OnResultClaimed);
    }
    if (PromotePopup) {
        PromotePopup->StartNewLeague.Remove(this, &LeaguesPopup::OnPromoteStartNewLeague);
        PromotePopup->Claimed.Remove(this, &LeaguesPopup::OnResultClaimed);
    }
}

void LeaguesPopup::HideResults() {
    for (engine::Component* popup : {static_cast<engine::Component*>(RelegationPopup.get()),
                                     static_cast<engine::Component*>(StayPopup.get()),
                                     static_cast<engine::Component*>(PromotePopup.get())})
        if (popup) popup->gameObject()->SetActive(false);
}

void LeaguesPopup::Open() {
    Wire();
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    // A result left open when the tab was last shown is shown again by the league below, or is already applied.
    HideResults();
    isTimerActive = false;
    if (p->Cups < WeeklyLeague::CupsToPlay) {
        Show(Top, false);
        Show(LeaguesTab, false);
        Show(DivisionsTab, false);
        Show(NotEnoughCupsPopup, true);
        return;
    }
    Show(NotEnoughCupsPopup, false);
    if (p->LeaguesData && p->LeaguesData->Players && !p->LeaguesData->Players->empty()) {
        switch (WeeklyLeague::Check(*p->LeaguesData, platform::DateTime::Now())) {
            case WeeklyLeague::Repair::Rebuild:
                // A table that is not the user and nine rivals: a new week in the same division.
                OnStartNewLeague();
                return;
            case WeeklyLeague::Repair::Mended:
                // A mended league is saved before it is shown.
                Port->SaveProfile();
                break;
            case WeeklyLeague::Repair::Sound:
                break;
        }
        Show(Top, true);
        SwitchTab(0);
        ShowLeague();
        return;
    }
    // With no league, or one with an empty table, play begins from a fresh record.
    p->LeaguesData = std::make_shared<LeaguesData>();
    OnStartNewLeague();
}

void LeaguesPopup::OnStartNewLeague() {
    InitLeague();
    Show(Top, true);
    SwitchTab(0);
    ShowLeague();
}

// Each tab shows only the button to the other one: id 0 shows LeaguesTab and DivisionsBtn. An id
// other than 0 or 1 hides all four objects.
void LeaguesPopup::SwitchTab(int id) {
    Show(LeaguesTab, id == 0);
    Show(DivisionsTab, id == 1);
    Show(LeaguesBtn, id == 1);
    Show(DivisionsBtn, id == 0);
}

void LeaguesPopup::InitLeague() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    if (!p->LeaguesData) p->LeaguesData = std::make_shared<LeaguesData>();
    WeeklyLeague::InitLeague(*p->LeaguesData, *p, Port->Names(), Port->Countries(), Port->Characters(),
                             platform::DateTime::Now());
    // Drops a result left from the previous league, so it cannot be applied to the new one.
    resultPending_ = false;
    Port->SaveProfile();
}

void LeaguesPopup::ShowLeague() {
    LeaguesData* league = League();
    if (!league) return;
    // The cups come first, since the table drawn next and the place read at the finish depend on
    // them.
    AddCupsToPlayers();
    DisplayPlayersAndDivisions();
    if (WeeklyLeague::IsOver(*league, platform::DateTime::Now()))
        FinishLeague();
    else
        isTimerActive = true;
}

void LeaguesPopup::AddCupsToPlayers() {
    LeaguesData* league = League();
    if (!league) return;
    // Saves only when a step was completed, not on each redraw.
    if (LeagueRivals::AddCupsToPlayers(*league, platform::DateTime::Now()).stepCompleted) Port->SaveProfile();
}

void LeaguesPopup::DisplayPlayersAndDivisions() {
    LeaguesData* league = League();
    if (!league) return;
    // A league found above means the profile exists too, as League reads it from there.
    Player& p = *Port->Profile();
    shown_ = WeeklyLeague::DisplayOrder(*league);
    for (std::size_t i = 0; i < LeaguePlayers.size() && i < shown_.size(); ++i)
        if (LeaguePlayerItem* row = LeaguePlayers[i].get())
            row->Setup(shown_[i], static_cast<int>(i), p.Name.value_or(""), p.CharacterId, Port->Characters());
    for (const auto& card : DivisionItems)
        if (card) card->Setup(card->Division == league->LeagueDivision, Port->Leagues(), p.CharacterId, Port->Characters());
    if (LeagueDivisionItem) {
        // Setup looks up the league data by Division, so the field is set first.
        LeagueDivisionItem->Division = league->LeagueDivision;
        LeagueDivisionItem->Setup(false, Port->Leagues(), p.CharacterId, Port->Characters());
    }
}

void LeaguesPopup::FinishLeague() {
    isTimerActive = false;
    LeaguesData* league = League();
    if (!league) return;
    // Saved only the first time the end is seen; reopening the tab on the same finished league
    // comes here again without another save.
    if (league->IsLeagueActive) {
        league->IsLeagueActive = false;
        Port->SaveProfile();
    }
    const int place = WeeklyLeague::PlaceOf(shown_);
    Show(Top, false);
    Show(LeaguesTab, false);
    Show(DivisionsTab, false);
    // Recorded before the popup opens, because its events lead to ApplyResult, which does nothing
    // without a pending result.
    resultPending_ = true;
    pendingPlace_ = place;
    pendingOutcome_ = WeeklyLeague::OutcomeFor(league->LeagueDivision, place);
    switch (pendingOutcome_) {
        case LeagueOutcome::Promote:
            if (PromotePopup) PromotePopup->Open(place);
            break;
        case LeagueOutcome::Stay:
            if (StayPopup) StayPopup->Open(place);
            break;
        case LeagueOutcome::Relegate:
            if (RelegationPopup) RelegationPopup->Open(place);
            break;
    }
}

bool LeaguesPopup::ApplyResult(LeagueOutcome outcome) {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!resultPending_ || !p || !p->LeaguesData) return false;
    // Lowered at once: when Claimed has applied the result, the later StartNewLeague call gets
    // false and neither moves the division again nor saves.
    resultPending_ = false;
    LeaguesData& league = *p->LeaguesData;
    // Tested while LeagueDivision still holds the finished division, which the next line replaces.
    // InitLeague comes after both, so the new week starts with the new division in place.
    if (pendingPlace_ == 1 && league.LeagueDivision == LeagueDivisions::UltimateChampion) WeeklyLeague::UpdateTrophy(*p);
    league.LeagueDivision = WeeklyLeague::NextDivision(league.LeagueDivision, outcome);
    WeeklyLeague::InitLeague(league, *p, Port->Names(), Port->Countries(), Port->Characters(),
                             platform::DateTime::Now());
    return true;
}

// No save here: the popup saves right after raising Claimed, so the prize and the new league are
// stored together.
void LeaguesPopup::OnResultClaimed() { ApplyResult(pendingOutcome_); }

void LeaguesPopup::ShowNext(engine::GameObject* popup) {
    if (popup) popup->SetActive(false);
    Show(Top, true);
    SwitchTab(0);
    ShowLeague();
}

void LeaguesPopup::OnOkStayPopupClick(bool isPlay) {
    if (isPlay) ClickSound();
    if (ApplyResult(LeagueOutcome::Stay)) Port->SaveProfile();
    ShowNext(StayPopup ? StayPopup->gameObject() : nullptr);
}

void LeaguesPopup::OnOkRelegationPopupClick() {
    ClickSound();
    if (ApplyResult(LeagueOutcome::Relegate)) Port->SaveProfile();
    ShowNext(RelegationPopup ? RelegationPopup->gameObject() : nullptr);
}

void LeaguesPopup::OnPromoteStartNewLeague() {
    if (ApplyResult(LeagueOutcome::Promote)) Port->SaveProfile();
    ShowNext(PromotePopup ? PromotePopup->gameObject() : nullptr);
}

void LeaguesPopup::ClickSound() {
    if (Port) Port->PlaySFX("Click");
}

void LeaguesPopup::Update() {
    if (!isTimerActive) return;
    LeaguesData* league = League();
    if (!league) return;
    const platform::TimeSpan left = WeeklyLeague::Left(*league, platform::DateTime::Now());
    if (TimerTxt) TimerTxt->SetText(WeeklyLeague::CountdownText(left));
    if (!WeeklyLeague::CountdownOver(left)) return;
    // Switched off before the finish, so later frames do not finish the league again.
    isTimerActive = false;
    // The rivals' last steps first, so the result does not depend on whether the tab was open at the end.
    AddCupsToPlayers();
    DisplayPlayersAndDivisions();
    FinishLeague();
}

}  // namespace vq
