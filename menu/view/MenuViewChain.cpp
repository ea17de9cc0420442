// The menu's popup chain: pending offers and rewards, one popup at a time, in a fixed priority. The chain runs
// after the world-tour season check of the menu's start and again when most of its popups close.

#include <string>

#include "engine/core/Debug.h"
#include "app/shell/LevelTable.h"
#include "engine/core/PlayerPrefs.h"
#include "menu/characters/BonusCharacterPopup.h"
#include "menu/characters/FreeCharacterOffer.h"
#include "menu/coindrop/GameController.h"
#include "menu/common/MenuHub.h"
#include "menu/common/ScreenCalls.h"
#include "menu/view/MenuView.h"
#include "menu/view/PopupChainRules.h"
#include "platform/time/DateTime.h"
#include "services/ads/AdsService.h"

namespace vq {
namespace {

using Rules = PopupChainRules;

// Each skipped step and each corrected timer in the chain is logged under this one prefix.
void ChainLog(const std::string& line) { engine::Debug::Log("Popup chain: " + line); }

// With no ads service the answer is no, so the free-character and three-ads steps are passed over
// rather than failing.
bool RewardedAdLoaded() {
    AdsService* ads = AdsService::Instance();
    return ads && ads->IsRewardedAdLoaded();
}

}  // namespace

// Tells whether a popup of the chain already holds the screen, so that a second one is not started
// over it. A popup still loading counts as shown, which covers the frames between the request and
// its first appearance. The pointer except is compared by address and leaves out one popup; null
// leaves out none.
bool MenuView::IsChainPopupShown(const KeyedPopup* except) const {
    for (const KeyedPopup* p : {&levelUpPopup, &bonusCharacterPopup, &weekendPiggyPopup, &threeAdsPopup,
                                &coinDropMachine})
        if (p != except && (p->loading || p->Shown())) return true;
    // The free-character offer while its portrait loads or it waits for its claim.
    if (const auto* offer = gameObject()->GetComponent<FreeCharacterOffer>();
        offer && (offer->isLoading() || offer->isOffered()))
        return true;
    // The leagues notice is a plain object in the scene, not a KeyedPopup, so it is tested by its
    // active state; a notice under an inactive parent counts as not shown.
    return LeaguesReadyPopup && LeaguesReadyPopup->activeInHierarchy();
}

void MenuView::ChainPopupClosed(const KeyedPopup& closed) {
    // The popup that closed may still be on screen while it raises its close; it does not hold the chain back.
    if (IsChainPopupShown(&closed)) return;
    // The run starts at the first step again, not after the one that closed, because what the
    // player did in the popup may have made an earlier step due.
    RunChainFrom(0);
}

void MenuView::CheckPopups() {
    // One popup at a time: a run that comes while one loads or shows waits for that one's close.
    if (IsChainPopupShown()) return;
    RunChainFrom(0);
}

// Tries the steps in the order of ChainStep and stops at the first that returns true. True means a
// popup has opened or begun to load; false means the step had nothing to show. LoadByKey enters in
// the middle, with the step after one whose popup failed.
void MenuView::RunChainFrom(int first) {
    // RunStep dereferences the player without a test of its own, so this check has to stay ahead
    // of the loop.
    if (!MenuHub::Player1()) return;
    for (int i = first; i < static_cast<int>(ChainStep::Count); ++i)
        if (RunStep(static_cast<ChainStep>(i))) return;
}

// Tells whether an offer's timer has run out. The timer comes by reference because a value too far
// ahead is rewritten and the profile saved, so callers put their other conditions first and touch
// the timer only when the offer could open.
bool MenuView::IsDue(platform::DateTime& timer, double periodHours, const char* name) {
    const platform::DateTime now = platform::DateTime::Now();
    switch (Rules::CheckTimer(timer, now, periodHours)) {
        case Rules::Timer::Due: return true;
        case Rules::Timer::Waiting: return false;
        case Rules::Timer::TooFar: break;
    }
    // Further ahead than one period: the offer would be locked out for as long as the clock lags. It waits one
    // period from now instead.
    ChainLog(std::string(name) + " lay beyond its period; it waits " + std::to_string(static_cast<int>(periodHours)) +
             " hours from now");
    // Now plus one period is exactly the limit that CheckTimer still accepts as waiting, so the
    // correction is made once. With 96 hours and now at Monday noon, a timer on Saturday moves
    // back to Friday noon.
    timer = now.AddHours(periodHours);
    MenuHub::SaveProfile();
    return false;
}

// Runs one step: tests its conditions, then opens its popup. Steps that find their popup missing
// return false, so the chain goes on to the next one instead of stopping with nothing on screen.
bool MenuView::RunStep(ChainStep step) {
    Player& p = *MenuHub::Player1();
    switch (step) {
        case ChainStep::BonusCharacters: return CheckBonusCharacters();
        case ChainStep::LevelUp: return CheckLevelUp();
        case ChainStep::LeaguesReady:
            if (!Rules::LeaguesReady(p)) return false;
            if (!LeaguesReadyPopup) {
                ChainLog("no leagues notice in the menu; the step is skipped");
                return false;
            }
            lastStep_ = step;
            OpenLeaguesReadyPopup();
            return true;
        case ChainStep::Rate:
            if (!Rules::RatePromptDue(p, engine::PlayerPrefs::GetInt("RatePopupShowed", 0))) return false;
            // The call both opens the prompt and reports whether it could, so its result decides
            // the step.
            if (!ScreenCalls::Call(RatePopup.get(), "OpenRatePopup")) {
                ChainLog("no rate prompt in the menu; the step is skipped");
                return false;
            }
            lastStep_ = step;
            return true;
        case ChainStep::FreeCharacter:
            // Trophies and the ad are tested before the timer, so IsDue does not rewrite or save
            // anything while the offer could not open anyway.
            if (p.Cups < Rules::FreeCharacterCups || !RewardedAdLoaded()) return false;
            // The wait is 120 hours, taken from Rules; the 36 in the field's name plays no part.
            if (!IsDue(p.FreeCharactersEvery36hTime, Rules::FreeCharacterHours, "The free-character timer")) return false;
            if (!OpenFreeCharacterOffer) {
                ChainLog("no free-character offer in the menu; the step is skipped");
                return false;
            }
            // The timer moves before the draw: leaving the menu without claiming does not bring the offer back.
            p.FreeCharactersEvery36hTime = platform::DateTime::Now().AddHours(Rules::FreeCharacterHours);
            MenuHub::SaveProfile();
            lastStep_ = step;
            // A false result lets the chain go on in the same run, with the timer already moved.
            if (OpenFreeCharacterOffer(2)) return true;
            ChainLog("the free-character offer did not open; the step is skipped");
            return false;
        case ChainStep::WeekendPiggy:
            // This test can itself change the profile: a record that is out of date is restarted
            // and saved while the step returns false.
            if (!CheckWeekendPiggyPopup()) return false;
            // OpenByKey only starts the load, so true here means that the chain is waiting. If the
            // load fails, LoadByKey takes the chain on from the following step.
            OpenByKey(weekendPiggyPopup, WeekendPiggyOpening(), step);
            return true;
        case ChainStep::ThreeAds:
            if (!RewardedAdLoaded() || !IsDue(p.ThreeAdsPopupTime, Rules::ThreeAdsHours, "The three-ads timer"))
                return false;
            OpenByKey(threeAdsPopup, ThreeAdsOpening(), step);
            return true;
        case ChainStep::TryEvent:
            if (p.Cups < Rules::TryEventCups || !Rules::HasDailyEvents(p) ||
                !IsDue(p.TryEventPopupTime, Rules::TryEventHours, "The try-an-event timer"))
                return false;
            // The popup's method is looked up before the timer moves, so a menu without the popup
            // leaves the offer due.
            if (!ScreenCalls::Binds(TryEventPopup.get(), "Open")) {
                ChainLog("no try-an-event popup in the menu; the step is skipped");
                return false;
            }
            p.TryEventPopupTime = platform::DateTime::Now().AddHours(Rules::TryEventHours);
            MenuHub::SaveProfile();
            lastStep_ = step;
            ScreenCalls::Call(TryEventPopup.get(), "Open");
            return true;
        case ChainStep::CoinDrop:
            if (!IsDue(p.CoinDropPopupTime, Rules::CoinDropHours, "The coin-drop timer")) return false;
            OpenCoinDropMachine();
            return true;
        case ChainStep::Count: break;
    }
    // Only Count, which marks the end of the steps and opens nothing, gets here.
    return false;
}

// Describes how the piggy popup is followed and opened: its close event, the view's handler and
// the action to run once an instance exists. The chain and the test method share it, so both open
// the popup alike.
PopupOpening MenuView::WeekendPiggyOpening() {
    return Opening<WeekendPiggyPopup>(&WeekendPiggyPopup::Closed, &MenuView::OnWeekendPiggyPopupClosed,
                                      [this](WeekendPiggyPopup& popup) {
                                          popup.gameObject()->SetActive(true);
                                          popup.Open(HeaderFooterElements.get());
                                      });
}

PopupOpening MenuView::ThreeAdsOpening() {
    return Opening<ThreeAdsPopup>(&ThreeAdsPopup::Closed, &MenuView::OnThreeAdsPopupClosed, [this](ThreeAdsPopup& popup) {
        // The timer moves as the popup opens: a popup that cannot load leaves the offer due.
        if (Player* p = MenuHub::Player1()) {
            // The player is fetched here and not captured earlier, since the load may take several
            // frames. Without a player the popup still opens and no timer moves.
            p->ThreeAdsPopupTime = platform::DateTime::Now().AddHours(Rules::ThreeAdsHours);
            MenuHub::SaveProfile();
        }
        popup.gameObject()->SetActive(true);
        popup.Open(HeaderFooterElements.get());
    });
}

void MenuView::TEST_WeekendPiggyPopup() { OpenByKey(weekendPiggyPopup, WeekendPiggyOpening(), ChainStep::WeekendPiggy); }
// Skips the ad and timer tests, yet still moves the timer by 96 hours, because that is part of the
// opening itself.
void MenuView::TEST_ThreeAdsPopup() { OpenByKey(threeAdsPopup, ThreeAdsOpening(), ChainStep::ThreeAds); }

void MenuView::TEST_ResetCoinDropMachine() {
    if (Player* p = MenuHub::Player1()) {
        // Five days back lies before now, so CheckTimer answers Due at the next run; nothing is
        // opened here.
        p->CoinDropPopupTime = platform::DateTime::Now().AddDays(-5);
        MenuHub::SaveProfile();
    }
}

bool MenuView::CheckBonusCharacters() {
    Player* p = MenuHub::Player1();
    if (!p || !Rules::NeedsBonusCharacters(*p)) return false;
    OpenByKey(bonusCharacterPopup,
              Opening<BonusCharacterPopup>(&BonusCharacterPopup::OnCLose, &MenuView::OnBonusCharacterPopupClose,
                                           [this](BonusCharacterPopup& popup) { popup.Open(CupsGO.get()); }),
              ChainStep::BonusCharacters);
    return true;
}

bool MenuView::CheckLevelUp() {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    if (!hub || !p) return false;
    // Without the level table there is no level to reach.
    if (hub->LevelsData.empty()) return false;
    const int newLevel = LevelTable::LevelFor(hub->LevelsData, p->Cups);
    // A level equal to or above the computed one does nothing, so losing trophies does not lower
    // the level. Several levels gained at once give one popup: with a stored level of 3 and
    // trophies for 6, it opens with 6 and 3.
    if (p->Level >= newLevel) return false;
    StartNewLevelUp(newLevel, p->Level);
    return true;
}

// Both levels are captured by value, because the opening runs after the load, when this call has
// long returned.
void MenuView::StartNewLevelUp(int newLvl, int oldLevel) {
    OpenByKey(levelUpPopup,
              Opening<LevelUpPopup>(&LevelUpPopup::Closed, &MenuView::OnLvlUpClosed,
                                    [this, newLvl, oldLevel](LevelUpPopup& popup) {
                                        // The level is written as its popup opens: a popup that cannot load
                                        // leaves the level to be reached (and paid) at a later run.
                                        if (Player* pl = MenuHub::Player1()) {
                                            pl->Level = newLvl;
                                            MenuHub::SaveProfile();
                                        }
                                        popup.HeaderFooterElements = HeaderFooterElements;
                                        popup.gameObject()->SetActive(true);
                                        popup.Open(newLvl, oldLevel);
                                    }),
              ChainStep::LevelUp);
}

bool MenuView::CheckWeekendPiggyPopup() {
    Player* p = MenuHub::Player1();
    if (!p) return false;
    switch (Rules::CheckPiggy(p->WeekendPiggyData, platform::DateTime::Today())) {
        case Rules::Piggy::Restart:
            // Dated today with no games, the restarted record stays hidden for the rest of the
            // day, and shows on a later Friday only if games have been counted by then.
            p->WeekendPiggyData.Date = platform::DateTime::Today();
            p->WeekendPiggyData.GamesPlayed = 0;
            MenuHub::SaveProfile();
            return false;
        case Rules::Piggy::Hidden: return false;
        case Rules::Piggy::Show: return true;
    }
    return false;
}

void MenuView::OpenByKey(KeyedPopup& popup, PopupOpening opening, ChainStep step) {
    lastStep_ = step;
    StartCoroutine(LoadByKey(popup, std::move(opening), step));
}

// Loads the popup if there is no instance, then opens it. The KeyedPopup reference must stay valid
// across the wait, so it has to be a member of the view; the opening is taken by value and lives
// in the coroutine.
engine::Routine MenuView::LoadByKey(KeyedPopup& popup, PopupOpening opening, ChainStep step) {
    // A kept instance skips the load and the hook, so its close event is subscribed once and not
    // again at each opening.
    if (!popup.instance) {
        // Set before the wait, so that IsChainPopupShown holds back any run that comes meanwhile.
        popup.loading = true;
        popup.handle = engine::Assets::InstantiateAsync(popup.key, PopupsParent ? PopupsParent->transform() : nullptr);
        co_await popup.handle.operation();
        // Cleared before the result is looked at: left set after a failure, it would make
        // CheckPopups return early from then on.
        popup.loading = false;
        engine::GameObject* made = popup.handle.Result();
        // The hook subscribes to the close event before the popup opens and returns the function
        // that undoes it. An empty function counts as a failed load, since the chain would never
        // hear of the close.
        std::function<void()> off = made ? opening.hook(*made) : std::function<void()>{};
        if (!made || !off) {
            ChainLog("\"" + popup.key + "\" did not load; the step is skipped");
            popup.Release();
            // The step may still be due, so starting from the beginning could request the same
            // failing popup again and again; the next step is tried instead.
            RunChainFrom(static_cast<int>(step) + 1);
            co_return;
        }
        popup.instance = made;
        popup.unsubscribe = std::move(off);
    }
    opening.open(*popup.instance);
}

void MenuView::OpenCoinDropMachine() {
    // The machine is made anew each time and goes when it closes; it starts by itself once it is shown. The
    // timer moves as it opens, as the three-ads offer's does.
    OpenByKey(coinDropMachine,
              Opening<DropGame::GameController>(&DropGame::GameController::Closed, &MenuView::OnCoinDropMachineClosed,
                                                [](DropGame::GameController& m) {
                                                    if (Player* p = MenuHub::Player1()) {
                                                        p->CoinDropPopupTime =
                                                            platform::DateTime::Now().AddHours(Rules::CoinDropHours);
                                                        MenuHub::SaveProfile();
                                                    }
                                                    m.gameObject()->SetActive(true);
                                                }),
              ChainStep::CoinDrop);
}

// Releases the machine instead of calling ChainPopupClosed, so closing it does not run the chain
// again.
void MenuView::OnCoinDropMachineClosed() {
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(true);
    coinDropMachine.Release();
}

void MenuView::OpenLeaguesReadyPopup() {
    if (LeaguesReadyPopup) LeaguesReadyPopup->SetActive(true);
}

// Closing the notice leads on through a button of the header and footer, and the chain is not run
// from here.
void MenuView::OnCloseLeagueReadyPopup() {
    if (LeaguesReadyPopup) LeaguesReadyPopup->SetActive(false);
    if (HeaderFooterElements) HeaderFooterElements->OnBtnClick(4);
}

// Opens the prompt without the chain's conditions and without recording a step.
void MenuView::ShowRatePopup() { ScreenCalls::Call(RatePopup.get(), "OpenRatePopup"); }

// Each of these handlers passes its own popup, so that one still visible during its close event
// does not block the next run.
void MenuView::OnLvlUpClosed() { ChainPopupClosed(levelUpPopup); }
void MenuView::OnBonusCharacterPopupClose() { ChainPopupClosed(bonusCharacterPopup); }
void MenuView::OnWeekendPiggyPopupClosed() { ChainPopupClosed(weekendPiggyPopup); }
void MenuView::OnThreeAdsPopupClosed() { ChainPopupClosed(threeAdsPopup); }
// The rate prompt is not a KeyedPopup, so there is none to leave out of the test.
void MenuView::OnRatePopupClosed() { CheckPopups(); }

// Checks trophies on the second call only: the first and all from the third on just count. The
// count rises before the manager is tested, so a second call without a manager uses up the check.
void MenuView::CheckTrtophy() {
    ++loadCounter;
    if (loadCounter != 2 || !TrophyManager) return;
    if (TrophyManager->AddTrophyMenu()) MenuHub::SaveProfile();
}

}  // namespace vq
