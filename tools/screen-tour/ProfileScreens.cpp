/*
 * Walks the game through the Profile tab, another player's statistics, the settings panel, the
 * side menu and the rate prompt. Each step is a function that taps its way on from where the step
 * before stopped and returns an empty string, or the reason it failed. The first step writes two
 * extra players straight into the backend store and then rebuilds the menu with its timed popups
 * put off, so that the leaderboard has other rows and nothing covers the tab. The last two steps
 * rebuild the menu once more with the rate prompt due. The order of the list therefore matters.
 */
#include "ProfileScreens.h"

#include <memory>
#include <string>

#include "app/profile/PlayerJson.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "menu/profile/LeaderboardItem.h"
#include "menu/profile/PlayerStatsPopup.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendStoreFactory.h"
#include "platform/time/DateTime.h"
#include "services/backend/BackendService.h"

namespace vq::tour {
namespace {

// Turns a check into a step's result, where an empty string stands for success.
std::string Need(bool ok, const std::string& why) { return ok ? std::string() : why; }

/// Taps a label or an object by name, then waits a moment for what it opens.
std::string TapAndSettle(Tour& t, const std::string& object, double settle = 0.8) {
    // The tap goes by object name; steps that tap a visible text call TapLabel themselves. An
    // empty result means that the tap landed, not that the panel opened, so callers check for a
    // label of the panel afterwards.
    if (!t.TapObject(object)) return "no " + object + " to tap";
    t.Settle(settle);
    return {};
}

/// Two players of the backend file besides the tourist, as other games on the same file would leave them:
/// one with public statistics, one whose record was never saved.
void OtherPlayers() {
    // The store is opened with the file and configuration the game's own backend service uses, so
    // the players land where the leaderboard reads them.
    const auto settings = BackendService::EffectiveSettings();
    auto store = platform::OpenBackendStore(settings.File.string(), platform::BackendConfig::Load(settings.ConfigFile));
    struct Other {
        const char* device;
        const char* name;
        int cups, characterId;
        bool statistics;
    };
    for (const Other& o : {Other{"tour-rival-1", "Marrowind", 640, 4, true}, Other{"tour-rival-2", "Quillfen", 310, 9, false}}) {
        // The fixed device ids identify the same two players on each run. A login that fails skips
        // that player and leaves the other to be written.
        auto login = store->LoginWithDeviceId({store->Config().TitleId, o.device, "", "", true, {}}, "SE");
        if (!login.Ok()) continue;
        const auto& l = login.Value();
        store->UpdateDisplayName(l.SessionTicket, o.name);
        store->UpdateAvatarUrl(l.SessionTicket, std::to_string(o.characterId));
        // The weekly figure is a whole-number quarter of the total: 640 gives 160, and 310 gives
        // 77.
        store->UpdatePlayerStatistics(l.SessionTicket, {{"TrophiesTotal", o.cups}, {"TrophiesWeekly", o.cups / 4}});
        // The second player stops here with a name, a picture and leaderboard figures, but no
        // public statistics.
        if (!o.statistics) continue;
        PublicProfile p;
        p.Name = o.name;
        p.Cups = o.cups;
        p.Level = 9;
        p.Wins = 212;
        p.GamesPlayed = 340;
        // 340 games at an average of 57 points, 19380 in all, so the total agrees with the games
        // played above.
        p.AllGamesScore = 340 * 57;
        p.HighestGameScore = 131;
        p.BestMoveScore = 48;
        p.TournamentsWon = 6;
        p.CurrentWinStreak = 3;
        p.LongestWinStreak = 11;
        p.BattleRoyale10MatchWon = 4;
        p.EventsWonTotal = 7;
        // The key ends in the player's id, and the record is public because a different player,
        // the tourist, has to read it.
        store->UpdateUserData(l.SessionTicket, {{"PublicProfile" + l.PlayerId, PlayerJson::ToJson(p)}},
                              platform::UserDataPermission::Public);
    }
}

/// The menu built again with the chain quiet (every timed popup later, the rate prompt answered or due).
std::string QuietMenu(Tour& t, bool rateDue) {
    ApplicationController* hub = ApplicationController::Instance();
    if (!hub || !hub->Player1) return "no profile";
    Player& p = *hub->Player1;
    // Fifty hours ahead is well beyond the length of a tour, so no timed popup comes due while the
    // screens are taken.
    const platform::DateTime later = platform::DateTime::Now().AddHours(50);
    p.ThreeAdsPopupTime = p.FreeCharactersEvery36hTime = p.TryEventPopupTime = p.CoinDropPopupTime = later;
    p.WeekendPiggyData.Date = platform::DateTime::Today();
    if (rateDue) {
        // The prompt needs some success in the game first. The values are raised to a minimum and
        // never lowered: 3 cups become 7, while 40 stay 40.
        p.LongestWinStreak = std::max(p.LongestWinStreak, 2);
        p.Cups = std::max(p.Cups, 7);
    }
    // 0 lets the prompt come up again even if an earlier step or run has marked it as shown; 1
    // keeps it away.
    engine::PlayerPrefs::SetInt("RatePopupShowed", rateDue ? 0 : 1);
    engine::PlayerPrefs::Save();
    hub->SaveProfileData();
    t.game().engine().LoadSceneNow("Menu");
    return t.BackToMenu();
}

}  // namespace

std::vector<Screen> ProfileScreens() {
    return {
        {"profile-statistics",
         [](Tour& t) {
             // The players are written before the menu is rebuilt and well before the leaderboard
             // is opened three steps later.
             OtherPlayers();
             if (std::string e = QuietMenu(t, false); !e.empty()) return e;
             if (std::string e = TapAndSettle(t, "PROFILEInactiveBtn"); !e.empty()) return e;
             return Need(t.Label("TOURNAMENTS WON") != nullptr, "no statistics panel");
         }},
        {"profile-emotes",
         [](Tour& t) {
             if (std::string e = TapAndSettle(t, "EMOTESInactiveBtn"); !e.empty()) return e;
             return Need(t.Label("YOUR EMOTES") != nullptr, "no emote panel");
         }},
        {"profile-balls",
         [](Tour& t) {
             if (std::string e = TapAndSettle(t, "BALLSInactiveBtn"); !e.empty()) return e;
             return Need(t.Label("CHOOSE YOUR BALL") != nullptr, "no ball panel");
         }},
        {"profile-leaderboards",
         [](Tour& t) {
             if (std::string e = TapAndSettle(t, "RANKSInactiveBtn"); !e.empty()) return e;
             // A row of a player other than the tourist proves that the board was filled from the
             // store.
             return Need(t.Label("Marrowind") != nullptr, "no row of another player on the board");
         }},
        {"profile-other-player",
         [](Tour& t) {
             if (!t.TapLabel("Marrowind")) return std::string("no row of Marrowind to tap");
             bool shown = t.Until(
                 [&] {
                     // The popup's own name field is read, because the row on the board already
                     // shows "Marrowind" and a search for the label would succeed before the popup
                     // opened.
                     auto* stats = t.game().engine().FindFirstActive<profile::PlayerStatsPopup>();
                     return stats && stats->Name && stats->Name->text() == "Marrowind";
                 },
                 5);
             t.Settle(0.5);
             return Need(shown, "Marrowind's statistics did not show");
         }},
        {"profile-settings-panel",
         [](Tour& t) {
             // The way back from the popup: close it, return to the home tab, and open the
             // settings from there.
             if (std::string e = TapAndSettle(t, "CloseStatsBtn", 0.3); !e.empty()) return e;
             if (std::string e = TapAndSettle(t, "HOMEInactiveBtn", 0.5); !e.empty()) return e;
             if (std::string e = TapAndSettle(t, "SettingsBtn"); !e.empty()) return e;
             return Need(t.Label("CHANGE YOUR NAME") != nullptr, "no settings panel");
         }},
        {"profile-side-menu",
         [](Tour& t) {
             if (!t.TapLabel("CLOSE")) return std::string("no CLOSE on the settings panel");
             t.Settle(0.5);
             if (std::string e = TapAndSettle(t, "SideMenuBtn"); !e.empty()) return e;
             return Need(t.Label("INVITE A FRIEND") != nullptr, "no side menu");
         }},
        {"profile-rate-prompt",
         [](Tour& t) {
             // Nothing is tapped here. The rebuilt menu brings the prompt up by itself, hence the
             // longer wait of 10. The rebuild also clears away the side menu left open by the step
             // before.
             if (std::string e = QuietMenu(t, true); !e.empty()) return e;
             bool shown = t.Until([&] { return t.Label("Do you like the game?") != nullptr; }, 10);
             t.Settle(0.5);
             return Need(shown, "no rate prompt from the chain");
         }},
        {"profile-rate-prompt-thanks",
         [](Tour& t) {
             if (!t.TapLabel("YES")) return std::string("no YES on the rate prompt");
             t.Settle(0.4);
             return Need(t.Label("RATE") != nullptr, "no second step of the rate prompt");
         }},
    };
}

}  // namespace vq::tour
