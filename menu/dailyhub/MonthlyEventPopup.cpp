/*
 * Shows the month's results, the player's rank and one of two play controls, all taken from the
 * shared season rules. Open redraws everything; while today's match is already played, Update
 * refreshes the countdown and calls Open again when the next day begins.
 */
#include "menu/dailyhub/MonthlyEventPopup.h"

#include "menu/common/ScreenCalls.h"
#include "menu/daily/DailyClock.h"
#include "menu/dailyhub/HubScreensPort.h"
#include "platform/time/DateTime.h"

namespace vq::Daily {

MonthlyEventPopup::MonthlyEventPopup() {
    BindMethod("Open", &MonthlyEventPopup::Open);
    BindMethod("Close", &MonthlyEventPopup::Close);
}

void MonthlyEventPopup::Open() {
    if (!Tour) return;
    isTimerActive = Tour->PlayedToday();
    gameObject()->SetActive(true);
    const std::string season = Daily::SeasonName(platform::DateTime::UtcNow());
    if (SeasonName) SeasonName->SetText(season);
    if (SeasonNameCalendar) SeasonNameCalendar->SetText(season);
    if (Rank) Rank->SetText(Tour->RankText());
    ScreenCalls::SetActive(PlayBtn.get(), !isTimerActive);
    ScreenCalls::SetActive(PlayTimerBtn.get(), isTimerActive);
    if (isTimerActive && PlayBtnTxt) PlayBtnTxt->SetText(Tour->CountdownText());
    ShowCalendar();
}

void MonthlyEventPopup::ShowCalendar() {
    // The old cells are destroyed before new ones are made, as Open runs again on every visit and
    // at the day's change; otherwise the calendar would grow each time.
    for (auto& cell : calendarItems)
        if (cell) engine::GameObject::Destroy(cell->gameObject());
    calendarItems.clear();
    if (!Tour || !Calendar || !MakeCell) return;
    const std::vector<MonthlyEventGameResult> days = Tour->Calendar();
    for (std::size_t d = 0; d < days.size(); ++d) {
        MonthlyEventCalendarItem* cell = MakeCell(Calendar.get(), static_cast<int>(d));
        if (!cell) continue;
        // The list counts from 0 and the calendar from 1, so entry 0 is shown as day 1.
        cell->Init(days[d], static_cast<int>(d) + 1);
        calendarItems.emplace_back(cell);
    }
}

void MonthlyEventPopup::Close() {
    if (Port) Port->PlaySFX("CloseWindow");
    isTimerActive = false;
    gameObject()->SetActive(false);
}

void MonthlyEventPopup::OnPlayBtnClick() {
    // The rules are asked again at the press, since the day or season may have moved on since the
    // controls were drawn.
    if (!Tour || !Port || !Tour->CanPlayToday()) return;
    Port->StartWorldTourMatch();
}

void MonthlyEventPopup::Update() {
    if (!isTimerActive || !Tour) return;
    if (PlayBtnTxt) PlayBtnTxt->SetText(Tour->CountdownText());
    if (!Tour->PlayedToday()) {
        isTimerActive = false;
        // Opening again swaps the countdown for the play control and rebuilds the calendar for the
        // new day.
        Open();
    }
}

}  // namespace vq::Daily
