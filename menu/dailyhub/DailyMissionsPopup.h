#pragma once
// The daily hub behind the menu's daily tab: the events page (the daily events, renewed four times a day, and
// the world-tour card) and the missions page (three missions, renewed at noon and midnight, each prize paid
// once). Opening it runs the world tour's season check and builds the hall of fame. The rules live in
// menu/daily; this component shows them and takes the presses.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/daily/DailyEvents.h"
#include "menu/daily/DailyHubPort.h"
#include "menu/daily/DailyMissions.h"
#include "menu/daily/WorldTour.h"
#include "menu/dailyhub/DailyEventItem.h"
#include "menu/dailyhub/DailyMissionItem.h"
#include "menu/dailyhub/HallOfFamePopup.h"
#include "menu/dailyhub/HubScreensPort.h"
#include "menu/dailyhub/MonthlyEventItem.h"
#include "menu/dailyhub/MonthlyEventPopup.h"
#include "menu/dailyhub/MonthlyEventResultPopup.h"

namespace vq::Daily {

class DailyMissionsPopup : public engine::Component {
public:
    DailyMissionsPopup();

    engine::Ref<engine::GameObject> MissionsTab, EventsTab, MissionsBtn, EventsBtn;
    /// The new-season notice, its light and its season label.
    engine::Ref<engine::GameObject> StartPopup, Light;
    engine::Ref<engine::Text> TextStartPopup;
    engine::Ref<Daily::MonthlyEventItem> MonthlyEventItem;
    engine::Ref<Daily::MonthlyEventPopup> MonthlyEventPopup;
    engine::Ref<Daily::MonthlyEventResultPopup> MonthlyEventResultPopup;
    engine::Ref<Daily::HallOfFamePopup> HallOfFamePopup;
    std::vector<engine::Ref<DailyMissionItem>> Missions;
    /// The cards of the regular and of the VIP events.
    std::vector<engine::Ref<DailyEventItem>> Events, VIPEvents;

    /// Takes the game's two sides once the scene has wired the pages: makes the rules for the layout's cards
    /// and hands them to the card and popups.
    void Setup(std::shared_ptr<DailyHubPort> rules, std::shared_ptr<HubScreensPort> screens);

    /// The daily tab was chosen.
    void Open();
    /// 0 the events page, 1 the missions page.
    void SwitchTab(int id);
    void RestDailyMissions();
    void ShowMissions();
    /// A new event set; also run by the menu's start-up when the set's end has passed, shown or not.
    void ResetDailyEvents();
    void ShowEvents();
    /// The claim control of mission row `id` (0-2): pays once, then the row's feedback.
    void OnClaimBtnClick(int id);
    /// The world-tour card's action: the tour's popup, or the old season's result.
    void OnPlayBtnClick();
    void ShowMonthlyEventResult();
    /// A new season is under way: the notice (with its light when `isShow`) and the card.
    void InitMonthlyEvent(bool isShow);
    void CheckMonthlyEventData();
    void OpenHallOfFame();
    void CloseStartPopup();

    bool isMissionsTimerActive = false;
    bool isEventsTimerActive = false;
    std::shared_ptr<DailyEvents> EventRules() const { return events_; }
    std::shared_ptr<WorldTour> Tour() const { return tour_; }

    void Update() override;
    void OnDestroy() override;

private:
    void ShowCards(std::vector<engine::Ref<DailyEventItem>>& cards, const std::vector<EventCard>& shown);

    std::shared_ptr<DailyHubPort> rules_;
    std::shared_ptr<HubScreensPort> screens_;
    std::unique_ptr<DailyMissions> missions_;
    std::shared_ptr<DailyEvents> events_;
    std::shared_ptr<WorldTour> tour_;
};

}  // namespace vq::Daily
