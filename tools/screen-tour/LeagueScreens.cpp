// The tour's screens of the weekly league and the trophy room: the table and the divisions of a week under
// way, each result popup of a finished week and the claim, then the trophy room and a trophy's detail.

#include <memory>
#include <string>
#include <vector>

#include "ScreenTour.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "menu/leagues/WeeklyLeague.h"
#include "platform/time/DateTime.h"

namespace vq::tour {
namespace {

/// Rivals' final cups, rival 1 first.
constexpr int kRivalCups[9] = {148, 131, 117, 96, 84, 71, 58, 40, 22};

/// The menu built again on a profile with the chain quiet and a week of `division` that started `daysAgo` days
/// ago, the rivals on their final cups and the user placed `place`.
std::string MenuWithWeek(Tour& t, LeagueDivisions division, int place, double daysAgo) {
    // An empty string means the menu is up; other text tells why the step failed. `place` runs
    // from 1 to 10, the user being one of ten rows.
    ApplicationController* hub = ApplicationController::Instance();
    if (!hub || !hub->Player1) return "no profile";
    Player& p = *hub->Player1;
    const platform::DateTime now = platform::DateTime::Now();
    // The timed popups are pushed far enough ahead that none comes due during the tour and covers
    // the Leagues tab.
    p.FreeCharactersEvery36hTime = p.ThreeAdsPopupTime = p.CoinDropPopupTime = now.AddHours(50);
    p.TryEventPopupTime = now.AddHours(40);
    p.WeekendPiggyData.Date = platform::DateTime::Today();
    engine::PlayerPrefs::SetInt("RatePopupShowed", 1);
    // A fresh object drops whatever week, rows and claim state an earlier step left, so the result
    // does not depend on the steps before.
    p.LeaguesData = std::make_shared<LeaguesData>();
    p.LeaguesData->LeagueDivision = division;
    // The start date decides which screen follows: 2.4 days ago leaves the week running, while 8
    // or 9 days ago puts its end in the past, so the tab opens on a result popup.
    WeeklyLeague::InitLeague(*p.LeaguesData, p, hub->Names, hub->Countries, hub->Characters,
                             now.AddDays(-daysAgo));
    for (LeaguePlayer& row : *p.LeaguesData->Players) {
        if (row.Id == 0) {
            // One cup more than the rival who would hold that place puts the user just above him:
            // place 4 gives 96 + 1 = 97, under 148, 131 and 117. Place 10 has no rival below it
            // and would index past the nine entries, so it gets 3, less than the last rival's 22.
            row.Cups = place == 10 ? 3 : kRivalCups[place - 1] + 1;
            continue;
        }
        // Rival ids start at 1 and the table at 0, hence the shift. Cups and target are set equal
        // so that a rival has nothing left to gain and the order stays as placed.
        row.Cups = row.TargetCups = kRivalCups[row.Id - 1];
        row.UpdatePoint = 1;
    }
    hub->SaveProfileData();
    // The menu is loaded after the profile is changed and saved, so that it is built on the new
    // week and not on the old one.
    t.game().engine().LoadSceneNow("Menu");
    return t.BackToMenu();
}

/// The Leagues tab chosen from the tab bar until `label` shows.
std::string OpenLeagues(Tour& t, const std::string& label) {
    // The wait runs out without an error of its own; the missing label is then reported by name,
    // after the same settling time as on success.
    if (!t.TapLabel("LEAGUES")) return "no LEAGUES tab";
    bool shown = t.Until([&] { return t.Label(label) != nullptr; }, 5);
    t.Settle(0.8);
    return shown ? std::string() : "no \"" + label + "\" in the Leagues tab";
}

// The four spaces belong to the text the popup shows, and this string is what the label is looked
// up by, so a change of the popup's wording has to be made here too.
std::string Rank(int place) { return "YOU HAVE PLACED RANK    " + std::to_string(place); }

}  // namespace

// The steps run in this order and lean on each other: the divisions open from the table, the claim
// needs the promotion popup, and the trophy room begins by closing the relegation popup. Moving
// one means giving it its own start.
std::vector<Screen> LeagueScreens() {
    return {
        {"leagues-table",
         [](Tour& t) {
             if (std::string e = MenuWithWeek(t, LeagueDivisions::MasterII, 4, 2.4); !e.empty()) return e;
             return OpenLeagues(t, "WEEKLY LEAGUE");
         }},
        {"leagues-divisions",
         [](Tour& t) {
             if (!t.TapLabel("DIVISIONS")) return std::string("no DIVISIONS control");
             bool shown = t.Until([&] { return t.Label("MY LEAGUE") != nullptr; }, 5);
             t.Settle(0.6);
             return shown ? std::string() : std::string("the divisions did not show");
         }},
        {"league-promotion",
         [](Tour& t) {
             // Second place with 131 + 1 = 132 cups, behind the 148 of rival 1, in a week that
             // ended a day ago.
             if (std::string e = MenuWithWeek(t, LeagueDivisions::MasterII, 2, 8); !e.empty()) return e;
             return OpenLeagues(t, Rank(2));
         }},
        {"league-promotion-claimed",
         [](Tour& t) {
             if (!t.TapLabel("CLAIM")) return std::string("no CLAIM on the promotion popup");
             // Both conditions are needed: the heading shows that the table is there, and the
             // missing rank line that the result popup has gone.
             bool next = t.Until([&] { return t.Label("WEEKLY LEAGUE") != nullptr && t.Label(Rank(2)) == nullptr; }, 8);
             t.Settle(0.8);
             return next ? std::string() : std::string("no new week after the claim");
         }},
        {"league-stay",
         [](Tour& t) {
             // Fifth place with 85 cups, between the rivals' 96 and 84.
             if (std::string e = MenuWithWeek(t, LeagueDivisions::UltimateChampion, 5, 9); !e.empty()) return e;
             return OpenLeagues(t, Rank(5));
         }},
        {"league-relegation",
         [](Tour& t) {
             // Ninth place with 23 cups, one above the last rival's 22. The popup stays open at
             // the end, and the trophy room step taps its OK.
             if (std::string e = MenuWithWeek(t, LeagueDivisions::GrandMasterI, 9, 8); !e.empty()) return e;
             return OpenLeagues(t, Rank(9));
         }},
        {"trophy-room",
         [](Tour& t) {
             ApplicationController* hub = ApplicationController::Instance();
             if (!hub || !hub->Player1 || !hub->Player1->TrophyRoomData) return std::string("no trophy list");
             // A few trophies won: two emblems (one three times), a medal and a rare trophy.
             for (TrophyRoomItem& e : *hub->Player1->TrophyRoomData) {
                 // Type and id are matched together. Entries that match none of these lines keep
                 // the count they had.
                 if (e.TrophyType == TrophyType::Emblem && e.Id == 0) e.Count = 3;
                 if (e.TrophyType == TrophyType::Emblem && e.Id == 3) e.Count = 1;
                 if (e.TrophyType == TrophyType::Medal && e.Id == 7) e.Count = 1;
                 if (e.TrophyType == TrophyType::RareTrophy && e.Id == 13) e.Count = 2;
             }
             hub->SaveProfileData();
             // The counts are written before the Profile tab is opened, so the room is first shown
             // with them.
             if (!t.TapLabel("OK")) return std::string("no OK on the relegation popup");
             if (!t.TapLabel("PROFILE")) return std::string("no PROFILE tab");
             bool shown = t.Until([&] { return t.Label("TROPHY ROOM") != nullptr; }, 5);
             t.Settle(0.8);
             return shown ? std::string() : std::string("no trophy room in the profile tab");
         }},
        {"trophy-detail",
         [](Tour& t) {
             if (!t.TapObject("TrophyItem0")) return std::string("no first trophy");
             bool shown = t.Until([&] { return t.Label("Won Ultimate Champion League") != nullptr; }, 5);
             t.Settle(0.8);
             return shown ? std::string() : std::string("no detail popup");
         }},
        {"trophy-detail-not-won",
         [](Tour& t) {
             // The first trophy's popup is still open from the step before and has to go before
             // the next trophy is tapped.
             if (!t.TapLabel("CLOSE")) return std::string("no CLOSE on the detail popup");
             t.Settle(0.4);
             if (!t.TapObject("TrophyItem1")) return std::string("no second trophy");
             bool shown = t.Until([&] { return t.Label("Won 1VS20") != nullptr; }, 5);
             t.Settle(0.8);
             return shown ? std::string() : std::string("no detail popup of a trophy not won");
         }},
    };
}

}  // namespace vq::tour
