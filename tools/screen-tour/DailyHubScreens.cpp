// The tour's screens of the daily hub: its events page with the world-tour card, its missions page with a
// mission ready and then claimed, the world tour's calendar, and the hall of fame.

#include <string>
#include <vector>

#include "ScreenTour.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace vq::tour {
namespace {

std::string Need(bool ok, const std::string& why) { return ok ? std::string() : why; }

/// The object of this name shows, a moment later.
std::string See(Tour& t, const std::string& name, const std::string& what) {
    bool shown = t.Until([&] { return t.Object(name) != nullptr; }, 5);
    t.Settle(0.8);
    return Need(shown, "no " + what);
}

/// The first mission of the stored set done, so that its row waits for its claim.
void FinishFirstMission() {
    ApplicationController* hub = ApplicationController::Instance();
    if (!hub || !hub->Player1 || !hub->Player1->DailyMissionsData || !hub->Player1->DailyMissionsData->Missions) return;
    auto& missions = *hub->Player1->DailyMissionsData->Missions;
    if (missions.empty() || !missions.front()) return;
    DailyMission& first = *missions.front();
    first.IsActive = true;
    first.IsFinished = first.IsPrizeTaken = false;
    first.Progress = first.Limit;
}

}  // namespace

std::vector<Screen> DailyHubScreens() {
    return {
        {"daily-hub-events",
         [](Tour& t) {
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             FinishFirstMission();
             if (!t.TapObject("DAILYInactiveBtn")) return std::string("no DAILY tab button");
             t.Settle(0.8);
             // A season that started as the hub opened tells so first.
             if (t.Label("NEW SEASON") && !t.TapLabel("OK")) return std::string("no OK on the new-season notice");
             return See(t, "MonthlyEventItem", "world-tour card on the events page");
         }},
        {"daily-hub-missions",
         [](Tour& t) {
             if (!t.TapObject("MissionsBtn")) return std::string("no MISSIONS tab");
             return See(t, "ClaimBtn", "mission ready to claim");
         }},
        {"daily-hub-mission-claimed",
         [](Tour& t) {
             if (!t.TapLabel("CLAIM")) return std::string("no CLAIM on the finished mission");
             // The coins have flown to the header.
             t.Settle(2.5);
             return Need(t.Label("PRIZE IS CLAIMED") != nullptr, "the claimed mission shows no claimed prize");
         }},
        {"daily-world-tour",
         [](Tour& t) {
             if (!t.TapObject("EventsBtn")) return std::string("no EVENTS tab");
             t.Settle(0.5);
             // Played today earlier in the tour: the card's countdown opens the calendar.
             if (!t.TapObject("PlayTimerBtn") && !t.TapObject("PlayBtn")) return std::string("no world-tour control");
             return See(t, "MonthlyEventPopup", "world-tour calendar");
         }},
        {"daily-hall-of-fame",
         [](Tour& t) {
             if (!t.TapLabel("CLOSE")) return std::string("no CLOSE on the world-tour popup");
             t.Settle(0.5);
             if (!t.TapLabel("HALL OF FAME")) return std::string("no HALL OF FAME control");
             return See(t, "HallOfFameItem0", "season row in the hall of fame");
         }},
    };
}

}  // namespace vq::tour
