// The tour's screens of the store and the lucky wheel: the store's three panels and the event balls, a locked
// ball's notice, a ball bought, the normal wheel from the home view's button and its prize, and the special wheel
// from the premium spin and its prize.

#include "ScreenTour.h"

#include <string>

#include "app/shell/ApplicationController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "menu/store/ShopPopup.h"
#include "menu/wheel/LuckyWheelPopup.h"
#include "platform/time/DateTime.h"

namespace vq::tour {
namespace {

// Turns a check into a screen's result: an empty string means success, and any other text is the
// reason for failure.
std::string Need(bool ok, const std::string& why) { return ok ? std::string() : why; }

// Looked up afresh on each call. The result is null while no shop is active, so callers test it
// before use.
store::ShopPopup* Shop(Tour& t) { return t.game().engine().FindFirstActive<store::ShopPopup>(); }

// Doubles as the test for whether a wheel is open: later steps wait for this to become non-null or
// null again.
LuckyWheelPopup* Wheel(Tour& t) { return t.game().engine().FindFirstActive<LuckyWheelPopup>(); }

// Fails in two distinct ways: the object could not be tapped, or the tap worked but the label did
// not appear within `seconds`. With "EMOTESPanelBtn" the first gives "no EMOTESPanelBtn to tap".
std::string TapAndSee(Tour& t, const std::string& object, const std::string& label, double seconds = 5) {
    if (!t.TapObject(object)) return "no " + object + " to tap";
    // The outcome is kept and returned only after the settle, so the settle runs after a timeout
    // too.
    const bool shown = t.Until([&] { return t.Label(label) != nullptr; }, seconds);
    t.Settle(0.8);
    return Need(shown, "no \"" + label + "\" after " + object);
}

/// The wheel spun with its turn button, until its reward panel shows.
std::string Spin(Tour& t) {
    // Only a presence test; the tap below finds the button by its object name, so the same
    // function serves both the normal and the special wheel.
    LuckyWheelPopup* wheel = Wheel(t);
    if (!wheel) return "no lucky wheel";
    if (!t.TapObject("TurnBtn")) return "no turn button on the wheel";
    const bool shown = t.Until([&] { return t.Label("YOU WON") != nullptr; }, 10);
    t.Settle(0.8);
    return Need(shown, "no reward panel after the spin");
}

}  // namespace

// The order of the list matters, because screens start from the state the one before them left.
// For example, "store-ball-bought" first taps OK on the notice raised by
// "store-event-ball-locked", and "store-premium-wheel" first claims the prize of the normal
// wheel's spin.
std::vector<Screen> StoreScreens() {
    return {
        {"store-coins",
         [](Tour& t) {
             // Back in the menu with coins to spend, no event won, the character bonus taken an hour ago and
             // the lucky wheel not opened for five hours.
             ApplicationController* hub = ApplicationController::Instance();
             Player& p = *hub->Player1;
             p.Coins = 25000;
             // The locked-ball screen depends on this: its notice asks for more event wins.
             p.EventsWonTotal = 0;
             // Read once, so that the offsets below are all measured from the same instant.
             const platform::DateTime now = platform::DateTime::Now();
             p.StoreBonus3HTime = now.AddHours(-1);
             p.LuckyWheelTime = now.AddHours(-5);
             p.ThreeAdsPopupTime = p.FreeCharactersEvery36hTime = p.TryEventPopupTime = p.CoinDropPopupTime =
                 now.AddHours(50);
             p.WeekendPiggyData.Date = platform::DateTime::Today();
             // Saved once all the fields above are set and before the menu scene is loaded.
             hub->SaveProfileData();
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             if (!t.TapObject("SHOPInactiveBtn")) return std::string("no SHOP tab button");
             t.Settle(0.8);
             return Need(t.Label("STORE BONUSES") != nullptr, "the store opens on no coins panel");
         }},
        {"store-emotes", [](Tour& t) { return TapAndSee(t, "EMOTESPanelBtn", "EMOTES ARE YOURS TO SEND IN EVERY MATCH"); }},
        {"store-balls", [](Tour& t) { return TapAndSee(t, "BALLSPanelBtn", "TAP A BALL YOU OWN TO THROW IT"); }},
        {"store-balls-event",
         [](Tour& t) {
             if (!t.TapObject("EVENTTab")) return std::string("no EVENT sub-tab");
             t.Settle(0.8);
             store::ShopPopup* shop = Shop(t);
             // Tab index 2 is the event balls, the same index the next screen passes to BallCards;
             // the common balls use 0.
             return Need(shop && shop->ballsTab == 2, "the event balls are not shown");
         }},
        {"store-event-ball-locked",
         [](Tour& t) {
             store::ShopPopup* shop = Shop(t);
             // A missing shop becomes an empty list, so the single empty check below covers both
             // cases.
             auto cards = shop ? shop->BallCards(2) : std::vector<store::BallsShopItem*>{};
             if (cards.empty() || !t.Tap(cards.front()->gameObject())) return std::string("no event ball to tap");
             const bool shown = t.Until([&] { return t.Label("WIN MORE DAILY EVENTS TO GET THIS BALL") != nullptr; }, 3);
             t.Settle(0.5);
             return Need(shown, "no notice for a ball locked by event wins");
         }},
        {"store-ball-bought",
         [](Tour& t) {
             if (!t.TapLabel("OK")) return std::string("no OK on the notice");
             if (!t.TapObject("COMMONTab") || !t.TapObject("COMMONBallsViewRight")) return std::string("no common balls");
             t.Settle(0.5);
             store::ShopPopup* shop = Shop(t);
             auto cards = shop ? shop->BallCards(0) : std::vector<store::BallsShopItem*>{};
             // The size test comes first because index 3 exists only with at least four cards.
             if (cards.size() < 4 || !t.Tap(cards[3]->gameObject())) return std::string("no fourth common ball to buy");
             t.Settle(1.5);
             // Read from the same card object that was tapped, after the settle has given the
             // purchase time to register.
             return Need(cards[3]->isBought, "the ball was not bought");
         }},
        {"store-lucky-wheel",
         [](Tour& t) {
             if (!t.TapObject("HOMEInactiveBtn")) return std::string("no HOME tab button");
             t.Settle(0.8);
             if (!t.TapObject("LuckyWheelBtn")) return std::string("no lucky-wheel button");
             const bool shown = t.Until([&] { return Wheel(t) != nullptr; }, 5);
             t.Settle(0.8);
             return Need(shown && !Wheel(t)->isSpecialWheel, "no normal lucky wheel");
         }},
        {"store-lucky-wheel-prize", Spin},
        {"store-premium-wheel",
         [](Tour& t) {
             if (!t.TapLabel("CLAIM")) return std::string("no CLAIM on the wheel's prize");
             // The old wheel must be gone before going on: the later wait for a wheel to appear
             // would otherwise be met at once by this one.
             if (!t.Until([&] { return Wheel(t) == nullptr; }, 5)) return std::string("the wheel stayed open");
             if (!t.TapObject("SHOPInactiveBtn") || !t.TapObject("COINSPanelBtn")) return std::string("no store");
             store::ShopPopup* shop = Shop(t);
             // The premium spin waits for a rewarded ad to be ready, and opens the wheel once it has played.
             if (!shop || !t.Until([&] { return shop->PremiumSpinBtn && shop->PremiumSpinBtn->interactable(); }, 30))
                 return std::string("the premium spin never became ready");
             if (!t.TapObject("PremiumSpinBtn")) return std::string("no premium-spin button");
             // Allows 30 seconds where the normal wheel gets 5, since the ad plays between the tap
             // and the wheel.
             const bool shown = t.Until([&] { return Wheel(t) != nullptr; }, 30);
             t.Settle(0.8);
             return Need(shown && Wheel(t)->isSpecialWheel, "no premium wheel after the ad");
         }},
        {"store-premium-wheel-prize", Spin},
    };
}

}  // namespace vq::tour
