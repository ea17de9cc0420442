// The tour's screens of the daily challenge after its first miss: the rewarded ad's second try, the final
// miss after a swipe at another hole, and a fresh challenge whose one swipe at the marked target wins a prize.

#include <string>
#include <vector>

#include "ScreenTour.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "match/controller/GameController.h"
#include "match_view/results/DailyChallengePopup.h"
#include "platform/time/DateTime.h"

namespace vq::tour {
namespace {

std::string Need(bool ok, const std::string& why) { return ok ? std::string() : why; }

DailyChallengePopup* Popup(Tour& t) { return t.game().engine().FindFirstActive<DailyChallengePopup>(); }

GameController* Controller(Tour& t) { return t.game().engine().FindFirstActive<GameController>(); }

/// The popup shows this state, grown to full size, within a few seconds.
bool PopupShows(Tour& t, int state, double seconds = 5) {
    return t.Until(
        [&] {
            DailyChallengePopup* p = Popup(t);
            return p && p->state() == state && p->transform()->localScale().x > 0.99f;
        },
        seconds);
}

/// The popup's play pressed: the try runs once the popup has shrunk away.
std::string Play(Tour& t) {
    if (!t.TapLabel("PLAY")) return "no PLAY on the daily challenge popup";
    if (!t.Until([&] { return Controller(t) && !Controller(t)->isWaitState; }, 3)) return "the play released no throw";
    t.Settle(1);
    return {};
}

/// One swipe aimed at a hole, as the throw rules read it: across, twice the sensed length times the aim's x;
/// up, the sensed length times its z. The try then ends.
std::string SwipeAt(Tour& t, bool atTarget) {
    GameController* c = Controller(t);
    if (!c || !c->gameModel || c->winForces.size() < 5) return "no daily challenge under way";
    const int target = c->gameModel->DailyChallangeWinHoleId;
    const int hole = atTarget ? target : (target == 0 ? 1 : 0);
    const auto& aims = c->winForces[static_cast<std::size_t>(hole)];
    if (aims.empty()) return "no aim at hole " + std::to_string(hole);
    const int tries = c->gameModel->DailyChallageTrys;
    const engine::Vector3 d = aims.front();
    t.game().Swipe({540, 300}, {540 + 2 * c->sense * d.x, 300 + c->sense * d.z}, 0.25);
    return Need(t.Until([&] { return c->gameModel->DailyChallageTrys > tries; }, 20), "the try did not end");
}

}  // namespace

std::vector<Screen> DailyChallengeScreens() {
    return {
        {"daily-challenge-second-try",
         [](Tour& t) {
             // The rewarded ad watched to its end gives the second try.
             if (!t.Until([&] { return t.Label("WATCH AD") != nullptr; }, 20)) return std::string("no WATCH AD after the miss");
             if (!t.TapLabel("WATCH AD")) return std::string("no WATCH AD to tap");
             bool shown = PopupShows(t, DailyChallengePopup::SecondTry, 20);
             t.Settle(0.5);
             return Need(shown && t.Label("PLAY"), "no second try after the ad");
         }},
        {"daily-challenge-final-miss",
         [](Tour& t) {
             if (std::string e = Play(t); !e.empty()) return e;
             if (std::string e = SwipeAt(t, false); !e.empty()) return e;
             bool shown = PopupShows(t, DailyChallengePopup::FinalMiss);
             t.Settle(0.5);
             return Need(shown && t.Label("Better luck next time!") && !t.Label("WATCH AD"),
                         "no final miss with the close only");
         }},
        {"daily-challenge-won",
         [](Tour& t) {
             // A fresh challenge (the last one two days back): one swipe at the marked target wins its prize.
             ApplicationController* hub = ApplicationController::Instance();
             hub->Player1->DailyChallengeTime = platform::DateTime::Now().AddDays(-2);
             hub->SaveProfileData();
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             if (!t.TapLabel("DAILY CHALLENGE")) return std::string("no DAILY CHALLENGE");
             if (!t.InScene("GameScene", 20)) return std::string("no match after DAILY CHALLENGE");
             if (!PopupShows(t, DailyChallengePopup::BeforeFirstTry)) return std::string("no daily challenge popup");
             if (std::string e = Play(t); !e.empty()) return e;
             if (std::string e = SwipeAt(t, true); !e.empty()) return e;
             bool shown = PopupShows(t, DailyChallengePopup::Won);
             const int win = Controller(t) ? Controller(t)->gameModel->DailyChallageWin : 0;
             t.Settle(0.5);
             return Need(shown && t.Label("You Win " + std::to_string(win) + " Coins!"), "no prize after the swipe at the target");
         }},
    };
}

}  // namespace vq::tour
