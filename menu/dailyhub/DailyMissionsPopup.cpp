/*
 * Connects the daily hub's rule objects to its on-screen rows, cards and popups. Setup builds the
 * rules and shares them out, Open then refreshes both pages and runs the season check, and Update
 * keeps the countdowns moving and redraws a page when its set is renewed. Presses go to the rules
 * first, and the screen is redrawn from what the rules then hold. The season's result popup
 * reports back through ResetEvent, which leads to InitMonthlyEvent.
 */
#include "menu/dailyhub/DailyMissionsPopup.h"

#include "app/profile/Player.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "menu/common/ScreenCalls.h"
#include "menu/daily/DailyClock.h"
#include "platform/time/DateTime.h"

namespace vq::Daily {

DailyMissionsPopup::DailyMissionsPopup() {
    BindMethod("Open", &DailyMissionsPopup::Open);
    BindMethod("ResetDailyEvents", &DailyMissionsPopup::ResetDailyEvents);
    BindMethod("ShowMonthlyEventResult", &DailyMissionsPopup::ShowMonthlyEventResult);
    BindMethod("OpenHallOfFame", &DailyMissionsPopup::OpenHallOfFame);
}

// Events and VIPEvents must already hold the layout's cards, because their sizes are passed to
// DailyEvents here. The rows, cards and popups receive a raw pointer to the screens port, so
// screens_ has to stay alive as long as they may use it.
void DailyMissionsPopup::Setup(std::shared_ptr<DailyHubPort> rules, std::shared_ptr<HubScreensPort> screens) {
    rules_ = std::move(rules);
    screens_ = std::move(screens);
    missions_ = std::make_unique<DailyMissions>(*rules_);
    events_ = std::make_shared<DailyEvents>(*rules_, static_cast<int>(Events.size()), static_cast<int>(VIPEvents.size()));
    tour_ = std::make_shared<WorldTour>(*rules_);
    for (auto& row : Missions)
        if (row) row->Port = screens_.get();
    for (auto* cards : {&Events, &VIPEvents})
        for (auto& card : *cards)
            if (card) card->Port = screens_.get();
    if (MonthlyEventItem) MonthlyEventItem->Tour = tour_;
    if (MonthlyEventPopup) {
        MonthlyEventPopup->Tour = tour_;
        MonthlyEventPopup->Port = screens_.get();
    }
    if (MonthlyEventResultPopup) {
        MonthlyEventResultPopup->Tour = tour_;
        MonthlyEventResultPopup->Rules = rules_;
        MonthlyEventResultPopup->Port = screens_.get();
        // Both ways out of an old season, a claimed prize (true) or none to claim (false), arrive
        // here. OnDestroy removes the same handler, so the event does not call a destroyed hub.
        MonthlyEventResultPopup->ResetEvent.Add(this, &DailyMissionsPopup::InitMonthlyEvent);
    }
    if (HallOfFamePopup) {
        HallOfFamePopup->Tour = tour_;
        HallOfFamePopup->Port = screens_.get();
    }
}

void DailyMissionsPopup::OnDestroy() {
    if (MonthlyEventResultPopup) MonthlyEventResultPopup->ResetEvent.Remove(this, &DailyMissionsPopup::InitMonthlyEvent);
}

void DailyMissionsPopup::Open() {
    if (!rules_ || !rules_->Profile()) return;
    SwitchTab(0);
    // Both countdowns stay off until ShowMissions and ShowEvents have filled their pages and
    // switch them on again.
    isMissionsTimerActive = isEventsTimerActive = false;
    missions_->Open();
    ShowMissions();
    events_->Open();
    ShowEvents();
    // A season that has just started gets the notice without its light. One that has ended opens
    // the result popup, and the notice follows through ResetEvent once the result is settled.
    switch (tour_->Check()) {
        case SeasonCheck::Started: InitMonthlyEvent(false); break;
        case SeasonCheck::Ended:
            if (MonthlyEventResultPopup) MonthlyEventResultPopup->Open();
            break;
        case SeasonCheck::NoLeaderboard:
        case SeasonCheck::Locked:
        case SeasonCheck::Running: break;
    }
    // SwitchTab already showed the card, but before the season check; it is shown again to pick up
    // what the check changed.
    if (MonthlyEventItem) MonthlyEventItem->Show();
    if (HallOfFamePopup) HallOfFamePopup->Init();
}

void DailyMissionsPopup::SwitchTab(int id) {
    if (id != 0 && id != 1) return;
    // The open page's own button is hidden and the other page's is shown, so the visible button is
    // the one that leads away. Other ids were refused above and change nothing.
    ScreenCalls::SetActive(EventsTab.get(), id == 0);
    ScreenCalls::SetActive(EventsBtn.get(), id != 0);
    ScreenCalls::SetActive(MissionsTab.get(), id == 1);
    ScreenCalls::SetActive(MissionsBtn.get(), id != 1);
    if (id == 0 && MonthlyEventItem) MonthlyEventItem->Show();
}

void DailyMissionsPopup::RestDailyMissions() {
    if (!missions_) return;
    missions_->RestDailyMissions();
    ShowMissions();
}

void DailyMissionsPopup::ShowMissions() {
    if (!missions_) return;
    // Finished missions are marked before the list is read, so the rows show them as finished in
    // this same pass.
    missions_->MarkFinished();
    const std::vector<const DailyMission*> shown = missions_->Missions();
    for (std::size_t i = 0; i < Missions.size(); ++i) {
        DailyMissionItem* row = Missions[i].get();
        if (!row) continue;
        // Rows beyond the list are switched off: with three rows and two missions, row 2 is
        // hidden. An unset row is skipped without shifting the others, so a row's index stays the
        // id that OnClaimBtnClick passes to the rules.
        row->gameObject()->SetActive(i < shown.size());
        if (i < shown.size()) row->Init(*shown[i]);
    }
    isMissionsTimerActive = true;
}

void DailyMissionsPopup::ResetDailyEvents() {
    if (!events_) return;
    events_->ResetDailyEvents();
    ShowEvents();
}

void DailyMissionsPopup::ShowCards(std::vector<engine::Ref<DailyEventItem>>& cards,
                                   const std::vector<EventCard>& shown) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        DailyEventItem* card = cards[i].get();
        if (!card) continue;
        // Card and entry are paired by index, as with the missions, and cards left without an
        // entry are hidden.
        card->gameObject()->SetActive(i < shown.size());
        if (i < shown.size()) card->Init(shown[i]);
    }
}

void DailyMissionsPopup::ShowEvents() {
    if (!events_) return;
    ShowCards(Events, events_->RegularCards());
    ShowCards(VIPEvents, events_->VipCards());
    isEventsTimerActive = true;
}

void DailyMissionsPopup::OnClaimBtnClick(int id) {
    if (!missions_ || id < 0 || id >= static_cast<int>(Missions.size())) return;
    // The rules pay a finished mission once; a second press, or one after the set was renewed, pays nothing
    // and shows nothing.
    if (missions_->Claim(id) <= 0) return;
    // The rows are refilled from the paid mission first, then the claimed row plays its feedback.
    ShowMissions();
    if (DailyMissionItem* row = Missions[static_cast<std::size_t>(id)].get()) row->OnClaimBtnClick();
}

void DailyMissionsPopup::OnPlayBtnClick() {
    if (!tour_ || !rules_) return;
    Player* p = rules_->Profile();
    if (!p || !p->MonthlyEventData.MonthlyEventGameResults) return;
    // A season the profile still holds under another id than the board's is over: with
    // CurrentTableId 4 and version 5 the result popup opens, with 5 and 5 the tour popup does.
    const std::optional<int> version = rules_->WorldTourVersion();
    // Offline the board's version is not known: the calendar works from the profile alone.
    if (!version || p->MonthlyEventData.CurrentTableId == *version) {
        if (MonthlyEventPopup) MonthlyEventPopup->Open();
    } else {
        ShowMonthlyEventResult();
    }
}

void DailyMissionsPopup::ShowMonthlyEventResult() {
    if (MonthlyEventResultPopup) MonthlyEventResultPopup->Open();
}

void DailyMissionsPopup::InitMonthlyEvent(bool isShow) {
    if (!tour_ || !rules_) return;
    Player* p = rules_->Profile();
    if (!p) return;
    // The rules have started the season as they closed the old one (in the same save as its prize); a board
    // that moved on again since starts one more.
    const std::optional<int> version = rules_->WorldTourVersion();
    if (version && p->MonthlyEventData.CurrentTableId != *version) tour_->InitMonthlyEvent();
    ScreenCalls::SetActive(StartPopup.get(), true);
    if (TextStartPopup) TextStartPopup->SetText(p->MonthlyEventData.SeasonName.value_or(""));
    if (Light) {
        Light->SetActive(isShow);
        // The light starts at scale 30, the size the result popup's light grows to before it
        // raises ResetEvent with true, and shrinks to nothing in one second.
        if (isShow) {
            Light->transform()->SetLocalScale(engine::Vector3{30, 30, 30});
            engine::Tween::ScaleTo(Light.get(), engine::Vector3::zero(), 1.0f);
        }
    }
    if (MonthlyEventItem) MonthlyEventItem->Show();
}

void DailyMissionsPopup::CheckMonthlyEventData() {
    if (tour_) tour_->CheckMonthlyEventData();
}

void DailyMissionsPopup::OpenHallOfFame() {
    if (HallOfFamePopup) HallOfFamePopup->Open();
}

void DailyMissionsPopup::CloseStartPopup() {
    if (screens_) screens_->PlaySFX("CloseWindow");
    ScreenCalls::SetActive(StartPopup.get(), false);
}

void DailyMissionsPopup::Update() {
    if (isMissionsTimerActive && missions_) {
        Player* p = rules_->Profile();
        // The end time is noted before Tick, since a changed end time afterwards is how a renewed
        // set is recognised; only then are the rows refilled. Without mission data the default
        // date stands in, so data created by Tick also counts as a change.
        const platform::DateTime before =
            p && p->DailyMissionsData ? p->DailyMissionsData->MissionsEndTime : platform::DateTime();
        const std::string text = missions_->Tick();
        for (auto& row : Missions)
            if (row) row->UpdateTimer(text);
        if (p && p->DailyMissionsData && p->DailyMissionsData->MissionsEndTime != before) ShowMissions();
    }
    if (isEventsTimerActive && events_) {
        // An ended set is replaced before the text is read, so the cards show the new set's time
        // left.
        if (events_->HasEnded()) {
            ResetDailyEvents();
        }
        const std::string text = events_->TimeLeftText();
        for (auto* cards : {&Events, &VIPEvents})
            for (auto& card : *cards)
                if (card) card->UpdateTimer(text);
    }
}

}  // namespace vq::Daily
