// The menu's popup chain in the real menu scene on the virtual clock: a table of profiles each making exactly
// one step's condition hold, the order of the steps, timers that lie far off, popups that cannot load, the
// reward popups' payments, and a menu that goes while a popup loads or pays.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuSceneFixture.h"
#include "engine/assets/AssetLoader.h"
#include "engine/ui/Slider.h"
#include "menu/characters/FreeCharacterOffer.h"
#include "menu/common/MenuHub.h"
#include "menu/coindrop/GameController.h"
#include "menu/rewards/LevelUpPopup.h"
#include "menu/rewards/ThreeAdsPopup.h"
#include "menu/rewards/WeekendPiggyPopup.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdsService.h"

namespace vq::testing {
namespace {

using platform::DateTime;

// Prepares a profile, opens the menu and reads which popup the chain puts up. Opening the menu
// runs the chain, and so does closing most popups; CheckPopups() runs it by hand. The steps decide
// from the shared profile, the virtual clock and, for the ad offers, a loaded ad, so a test sets
// these before the menu opens. Taps on a popup's controls then lead to payments and timer changes,
// which are read back from P1().
class PopupChainTest : public MenuSceneTest {
protected:
    // Starts from a profile on which no step is due, so a test only has to break the one condition
    // it is about.
    PopupChainTest() {
        // Friday 13 March 2026, noon local time.
        SetLocalNow(Local(2026, 3, 13, 12));
        // The three-ads timer may lie at most 96 hours ahead before it is pulled back, so 50 hours
        // is neither due nor out of range.
        P1().ThreeAdsPopupTime = Now().AddHours(50);
        P1().FreeCharactersEvery36hTime = Now().AddHours(50);
        P1().TryEventPopupTime = Now().AddHours(40);
        P1().CoinDropPopupTime = Now().AddHours(50);
        P1().WeekendPiggyData.Date = DateTime::Today();
        P1().WeekendPiggyData.GamesPlayed = 0;
        engine::PlayerPrefs::SetInt("RatePopupShowed", 0);
    }

    static DateTime Now() { return DateTime::Now(); }

    // Creates the service on the first call and reuses it afterwards. A failed assertion here
    // leaves only this helper, not the test that called it.
    void LoadAd() {
        if (!ads) {
            ads = engine::GameObject::Create("AdsService")->AddComponent<AdsService>();
            ads->SetMediation(platform::AdMediation::Create());
            ads->SetAudio(AdsAudio{[] {}, [] {}});
        }
        ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdLoaded(); }, 10));
    }

    /// The chain popup showing, by name ("" when none).
    using MenuSceneTest::Shown;
    // Returns the first match in the order below, so it names one popup even if two were showing.
    std::string ShownPopup() {
        if (View().bonusCharacterPopup.Shown()) return "BonusCharacterPopup";
        // This popup is found by searching the scene, not through a slot of the view. The name
        // comes from its object, which is "FreeCharactersPopup" and not the class name.
        if (auto* free = eng.FindFirstActive<FreeCharactersEvery36hPopup>()) return free->gameObject()->name;
        if (View().levelUpPopup.Shown()) return "LevelUpPopup";
        if (View().threeAdsPopup.Shown()) return "ThreeAdsPopup";
        if (View().weekendPiggyPopup.Shown()) return "WeekendPiggyPopup";
        if (Shown(View().LeaguesReadyPopup)) return "LeaguesReadyPopup";
        if (Shown(View().RatePopup)) return "RatePopup";
        if (View().coinDropMachine.Shown()) return "CoinDropMachine";
        if (Shown(View().TryEventPopup)) return "TryEventPopup";
        return "";
    }

    // The half second gives the chain time to load and show its first popup.
    void OpenAndSettle() {
        OpenMenu();
        Run(0.5);
    }
    /// The menu loaded again as a scene (as after a match).
    void Reload() {
        engine::SceneManager::LoadScene("Menu");
        Run(0.5);
        // The loaded scene brings a new view and controller, so the pointers kept from the old
        // menu must be replaced before they are used again.
        menu.view = MenuView::Instance();
        menu.controller = eng.FindFirstActive<MenuController>();
        ASSERT_NE(menu.view, nullptr);
    }
    /// The watch control of step `i` of the three-ads popup.
    engine::GameObject* WatchBtn(int i) {
        // Steps count from 0: for i = 2 this finds "AdsItem2" in the loaded popup and then the
        // button inside it.
        return Child(Control(View().threeAdsPopup, "AdsItem" + std::to_string(i)), "WatchBtn");
    }

    // Gives null while the slot holds no instance, or when the instance has no component of type
    // P.
    template <class P>
    P* Popup(KeyedPopup& slot) {
        return slot.instance ? slot.instance->GetComponent<P>() : nullptr;
    }
    // Looks the control up in the slot's current instance on every call, so no pointer is kept
    // past a popup's close.
    engine::GameObject* Control(KeyedPopup& slot, const std::string& name) { return Child(slot.instance.get(), name); }

    // Stays null until LoadAd() is called.
    AdsService* ads = nullptr;
};

TEST_F(PopupChainTest, EachConditionAloneOpensItsOwnStepAndNothingFollowsItsClose) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string opens;      ///< the popup that shows ("" when the step's popup is not in the game)
        std::string logLine;    ///< what the log says of a step skipped for want of its popup
    };
    const Case cases[] = {
        {"bonus characters",
         [this] {
             P1().Coins = 19;
             // The binding has to be a reference; with a copy, the zeros would never reach the
             // profile's dictionary.
             for (auto& [id, plays] : *P1().AvailableCharacters) plays = 0;
         },
         "BonusCharacterPopup", ""},
        {"level up",
         [this] {
             // Switched off for tests in which the chain itself must raise the level: from level
             // 1, 60 trophies lead to level 3.
             levelFromStartUp = false;
             P1().Level = 1;
             P1().Cups = 60;
             StartLeague();
         },
         "LevelUpPopup", ""},
        {"leagues ready", [this] { P1().Cups = 25; }, "LeaguesReadyPopup", ""},
        {"rate",
         [this] {
             P1().Cups = 7;
             P1().LongestWinStreak = 2;
         },
         "RatePopup", ""},
        {"free character",
         [this] {
             P1().Cups = 20;
             StartLeague();
             // Only the four starters are unlocked. The offer also needs the timer to have run out
             // and an ad to be loaded.
             P1().UnlockedCharacters = NewList<int>({0, 1, 2, 3});
             P1().FreeCharactersEvery36hTime = Now().AddHours(-1);
             LoadAd();
         },
         "FreeCharactersPopup", ""},
        {"weekend piggy bank",
         [this] {
             // A record three days old with games in it is ready to show. One dated today, as in
             // the constructor, is not.
             P1().WeekendPiggyData.Date = DateTime::Today().AddDays(-3);
             P1().WeekendPiggyData.GamesPlayed = 12;
         },
         "WeekendPiggyPopup", ""},
        {"three ads",
         [this] {
             P1().ThreeAdsPopupTime = Now().AddHours(-1);
             LoadAd();
         },
         "ThreeAdsPopup", ""},
        {"try an event",
         [this] {
             P1().Cups = 40;
             StartLeague();
             // Gives the step an event that is still running: a single 16-player tournament entry
             // that ends in five hours.
             P1().DailyEventsData = std::make_shared<DailyEventsData>();
             P1().DailyEventsData->Events = NewList<std::shared_ptr<DailyEvent>>();
             P1().DailyEventsData->Events->push_back(std::make_shared<DailyEvent>(DailyEventsType::Tournament16));
             P1().DailyEventsData->EventsEndTime = Now().AddHours(5);
             P1().TryEventPopupTime = Now().AddHours(-1);
         },
         "TryEventPopup", ""},
        {"coin drop", [this] { P1().CoinDropPopupTime = Now().AddHours(-1); }, "CoinDropMachine", ""},
    };
    // Ties the table to the chain: a step added to ChainStep without a row here fails at once.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(MenuView::ChainStep::Count));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh profile and a fresh menu.
        hub->Player1 = std::make_shared<Player>(Player("Tester", hub->Characters.at(0)));
        // One play left for each starter keeps the bonus popup away, since that popup opens when
        // all of them are at 0.
        hub->Player1->AvailableCharacters = NewDictionary<int, int>();
        for (int id = 0; id < 4; ++id) (*hub->Player1->AvailableCharacters)[id] = 1;
        // The new profile has lost the constructor's values, so the timers are moved ahead again.
        P1().ThreeAdsPopupTime = P1().FreeCharactersEvery36hTime = P1().CoinDropPopupTime = Now().AddHours(50);
        P1().TryEventPopupTime = Now().AddHours(40);
        // The level-up row switches this off, so it is restored before each row prepares its own
        // state.
        levelFromStartUp = true;
        // Cleared before each row, so that a line logged by an earlier one cannot satisfy this
        // one's check.
        log.Clear();
        c.prepare();
        OpenAndSettle();
        EXPECT_EQ(ShownPopup(), c.opens);
        if (!c.logLine.empty()) {
            EXPECT_TRUE(log.Contains(c.logLine)) << "no log line for the skipped step";
        }
        // What each popup pays, and that its close runs the chain again without anything more to show.
        const int coins = P1().Coins;
        // Only the coin drop fills this in. For the other rows it stays 0, so the common check at
        // the end demands an unchanged balance; level-up checks its own coins.
        int paid = 0;
        if (c.opens == "BonusCharacterPopup") {
            Tap(Control(View().bonusCharacterPopup, "OkBtn"));
            EXPECT_EQ(MenuHub::PlaysLeft(P1(), 3), 3);
            Run(1.5);
        } else if (c.opens == "FreeCharactersPopup") {
            auto* free = eng.FindFirstActive<FreeCharactersEvery36hPopup>();
            // The offered character is read before the claim, so the check after it knows whose
            // plays to look at.
            const int id = View().gameObject()->GetComponent<FreeCharacterOffer>()->freeCharId;
            Tap(Child(free->gameObject(), "ClaimBtn"));
            // The claim adds one play: a starter goes from 1 to 2, while any other character
            // begins with none and ends at 1.
            EXPECT_EQ(MenuHub::PlaysLeft(P1(), id), id < 4 ? 2 : 1);
            Run(1.5);
        } else if (c.opens == "LevelUpPopup") {
            // The level has already risen when the popup opens, before the coins are collected.
            EXPECT_EQ(P1().Level, 3);
            Tap(Control(View().levelUpPopup, "CollectBtn"));
            Run(3.0);
            // Going from level 1 to 3 pays for both levels passed: 10 for level 2 and 20 for level
            // 3.
            EXPECT_EQ(P1().Coins, coins + 10 + 20);
        } else if (c.opens == "LeaguesReadyPopup") {
            Tap(Child(View().LeaguesReadyPopup.get(), "OkBtn"));
            EXPECT_TRUE(Shown(Header().LeaguesWindow)) << "its close selects the leagues tab";
        } else if (c.opens == "RatePopup") {
            Tap(Child(View().RatePopup.get(), "BtnNo"));
            EXPECT_EQ(engine::PlayerPrefs::GetInt("RatePopupShowed", 0), 1) << "the answer is remembered";
        } else if (c.opens == "WeekendPiggyPopup") {
            Tap(Control(View().weekendPiggyPopup, "LooseBtn"));
            // Declining pays nothing but still starts a new record, so the popup does not return
            // on the chain's next run.
            EXPECT_EQ(P1().WeekendPiggyData.Date, DateTime::Today());
            EXPECT_EQ(P1().WeekendPiggyData.GamesPlayed, 0);
        } else if (c.opens == "ThreeAdsPopup") {
            // The period is 96 hours. The clock has moved a little since the popup opened, so the
            // check allows a tenth of an hour.
            EXPECT_GT(P1().ThreeAdsPopupTime, Now().AddHours(95.9)) << "the timer moves as it opens";
            Tap(Control(View().threeAdsPopup, "CloseBtn"));
        } else if (c.opens == "TryEventPopup") {
            EXPECT_GT(P1().TryEventPopupTime, Now().AddHours(47.9)) << "the timer moves as it opens";
            Tap(Child(View().TryEventPopup.get(), "CloseBtn"));
        } else if (c.opens == "CoinDropMachine") {
            EXPECT_GT(P1().CoinDropPopupTime, Now().AddHours(95.9)) << "the timer moves as it opens";
            Run(1.0);  // the prizes appear one by one
            auto* machine = Popup<DropGame::GameController>(View().coinDropMachine);
            ASSERT_NE(machine, nullptr);
            Tap(Control(View().coinDropMachine, "DropBtn"));
            // The coin falls through the pegs under physics into some slot, which opens the prize panel.
            ASSERT_TRUE(RunUntil([&] { return Shown(Control(View().coinDropMachine, "PrizePanel")); }, 20));
            // Physics picks the slot, so the expected amount is read from the slot that was hit
            // and not fixed in the table.
            paid = machine->RewardSlots.at(machine->CollectedRewardIndex()).rewardAmount;
            Tap(Control(View().coinDropMachine, "ClaimBtn"));
            // The popup stays up for a second after the claim, so a second tap can still land. The
            // balance check below shows that it pays only once.
            Tap(Control(View().coinDropMachine, "ClaimBtn"));
            EXPECT_EQ(ShownPopup(), "CoinDropMachine") << "it closes a second after the claim";
            Run(1.2);
            EXPECT_FALSE(View().coinDropMachine.instance) << "the menu destroys it when it closes";
        }
        Run(1.0);
        EXPECT_EQ(ShownPopup(), "");
        if (c.opens != "LevelUpPopup") {
            EXPECT_EQ(P1().Coins, coins + paid);
        }
        // The next row opens its own menu, so this view and controller are removed before its
        // profile is put in place.
        engine::Object::Destroy(View().gameObject());
        engine::Object::Destroy(Controller().gameObject());
        Run(0.1);
    }
}

TEST_F(PopupChainTest, OneAtATimeInPriorityOrderEachCloseBringsTheNext) {
    levelFromStartUp = false;
    P1().Level = 1;
    P1().Cups = 25;  // level 2 and the leagues notice
    // Due from the start, so this popup would show up early if the order of the steps were broken.
    P1().ThreeAdsPopupTime = Now().AddHours(-1);
    LoadAd();
    OpenAndSettle();
    ASSERT_EQ(ShownPopup(), "LevelUpPopup");
    // A run of the chain while a popup shows opens nothing over it.
    View().CheckPopups();
    // Time enough for a second popup to load, had this run of the chain started one.
    Run(0.5);
    EXPECT_EQ(ShownPopup(), "LevelUpPopup");
    Tap(Control(View().levelUpPopup, "CollectBtn"));
    Run(3.0);
    ASSERT_EQ(ShownPopup(), "LeaguesReadyPopup");
    // The leagues notice does not run the chain again: the three-ads popup waits for the next run.
    Tap(Child(View().LeaguesReadyPopup.get(), "OkBtn"));
    Run(1.0);
    EXPECT_EQ(ShownPopup(), "");
    // The leagues notice opens at 25 trophies with no league started, so starting one keeps it
    // from coming up again ahead of the three-ads popup.
    StartLeague();
    View().CheckPopups();
    Run(0.5);
    EXPECT_EQ(ShownPopup(), "ThreeAdsPopup");
}

TEST_F(PopupChainTest, TimersFarOffNeitherOpenOnEveryVisitNorLockTheOfferOut) {
    LoadAd();
    // A timer far in the past opens once and moves one period ahead.
    P1().ThreeAdsPopupTime = DateTime(2001, 1, 1, 0, 0, 0, platform::DateTimeKind::Local);
    OpenAndSettle();
    ASSERT_EQ(ShownPopup(), "ThreeAdsPopup");
    // Opening moved the timer to 96 hours from that moment and not from the old date. Counted from
    // 2001 it would still be overdue and open on every visit.
    const DateTime next = P1().ThreeAdsPopupTime;
    EXPECT_GT(next, Now().AddHours(95.9));
    EXPECT_LE(next, Now().AddHours(96));
    Tap(Control(View().threeAdsPopup, "CloseBtn"));
    Run(0.5);
    Reload();
    EXPECT_FALSE(View().threeAdsPopup.Shown()) << "opened again on the next visit";

    // A timer years ahead (a clock set back, a damaged profile) is brought back to one period from now.
    P1().ThreeAdsPopupTime = DateTime(2090, 1, 1, 0, 0, 0, platform::DateTimeKind::Local);
    // Noted before the menu loads, so that the save of the corrected timer shows as a higher
    // version.
    const auto version = P1().Version;
    Reload();
    EXPECT_FALSE(View().threeAdsPopup.Shown());
    EXPECT_LE(P1().ThreeAdsPopupTime, Now().AddHours(96));
    EXPECT_GT(P1().Version, version) << "the mended timer is saved";
    EXPECT_TRUE(log.Contains("three-ads timer lay beyond its period"));
    // 97 hours is past the 96-hour period, and past the 50 hours set for the coin drop as well.
    // The three-ads popup is still expected to be the one that opens.
    clock->Advance(platform::TimeSpan::FromHours(97));
    Reload();
    EXPECT_TRUE(View().threeAdsPopup.Shown()) << "the offer comes back after one period";
}

TEST_F(PopupChainTest, APopupThatCannotLoadIsSkippedWithALogLineAndTheChainGoesOn) {
    levelFromStartUp = false;
    P1().Level = 1;
    P1().Cups = 60;
    StartLeague();
    P1().ThreeAdsPopupTime = Now().AddHours(-1);
    LoadAd();
    // Makes this one popup fail to load while its condition holds. The three-ads popup behind it
    // is due too and can show that the chain went on.
    engine::Assets::System().failingKeys.push_back("LevelUpPopup");
    OpenAndSettle();
    EXPECT_TRUE(log.Contains("\"LevelUpPopup\" did not load"));
    EXPECT_EQ(P1().Level, 1) << "the level waits for a popup that shows it";
    EXPECT_EQ(ShownPopup(), "ThreeAdsPopup");
    EXPECT_EQ(engine::Assets::System().LiveCount("LevelUpPopup"), 0);
    // The asset system is reached through a static call, so the failing key is taken out again and
    // cannot affect later loads.
    engine::Assets::System().failingKeys.clear();
}

TEST_F(PopupChainTest, AMenuThatGoesWhileAPopupLoadsOrPaysLeavesNothingBehindAndPaysOnce) {
    levelFromStartUp = false;
    P1().Level = 1;
    P1().Cups = 60;
    StartLeague();
    // Loading now takes a second, which leaves room to quit the menu while the popup is still on
    // its way.
    engine::Assets::System().latency = 1.0;
    OpenMenu();
    Run(0.3);
    ASSERT_TRUE(View().levelUpPopup.loading);
    engine::SceneManager::LoadScene("GameScene");
    // About 0.7 s of the load is left, so it ends inside this run with no menu to receive the
    // popup.
    Run(1.5);
    // The level was not raised for a popup nobody saw, which is why it can still open on the next
    // visit.
    EXPECT_EQ(P1().Level, 1);
    EXPECT_EQ(engine::Assets::System().LiveCount("LevelUpPopup"), 0);
    engine::Assets::System().latency = 0;

    // Back in the menu, the popup opens; the menu goes in the middle of its coin fly.
    Reload();
    ASSERT_EQ(ShownPopup(), "LevelUpPopup");
    const int coins = P1().Coins;
    Tap(Control(View().levelUpPopup, "CollectBtn"));
    Run(1.0);
    engine::SceneManager::LoadScene("GameScene");
    // Long enough for a second, late payment to arrive, so the balance below would reveal it.
    Run(3.0);
    // The 30 coins are 10 for level 2 and 20 for level 3. Leaving the scene must neither lose them
    // nor pay them twice.
    EXPECT_EQ(P1().Coins, coins + 30) << "the prize of a fly cut short";
    EXPECT_EQ(engine::Assets::System().LiveCount("LevelUpPopup"), 0);
    Reload();
    // The level was saved as 3, so the condition no longer holds and the same prize cannot be
    // collected again.
    EXPECT_EQ(ShownPopup(), "");
    EXPECT_EQ(P1().Coins, coins + 30);
}

TEST_F(PopupChainTest, ThreeAdsPayEachStepOnceAndOneHundredCoinsInAll) {
    P1().ThreeAdsPopupTime = Now().AddHours(-1);
    LoadAd();
    OpenAndSettle();
    ASSERT_EQ(ShownPopup(), "ThreeAdsPopup");
    auto* popup = Popup<ThreeAdsPopup>(View().threeAdsPopup);
    const int coins = P1().Coins;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // Each step needs an ad of its own, so the loop waits until the next one has loaded.
        ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdLoaded(); }, 30));
        Tap(WatchBtn(step));
        // The same ad's answer reported again pays nothing more.
        ASSERT_TRUE(RunUntil([&] { return popup->isAnimActive; }, 60));
        popup->OnAdsWatched();
        // The button does nothing while the step's coins fly.
        popup->OnWatchAdBtnClick();
        // Waits for this step's coins to land, because the watch button ignores presses while they
        // fly.
        ASSERT_TRUE(RunUntil([&] { return !popup->isAnimActive; }, 10));
        EXPECT_EQ(popup->AdsItems[static_cast<std::size_t>(step)]->State(), 2);
    }
    Run(1.0);
    // The three steps add up to 100. A repeated answer or an extra press that paid would push the
    // sum above it.
    EXPECT_EQ(P1().Coins, coins + 100);
    EXPECT_FLOAT_EQ(popup->Slider->value(), 1.0f);
    EXPECT_EQ(ShownPopup(), "") << "the popup closes 0.5 s after the last step";
}

TEST_F(PopupChainTest, ThreeAdsClosedDuringAFlyStillPaysThatStep) {
    P1().ThreeAdsPopupTime = Now().AddHours(-1);
    LoadAd();
    OpenAndSettle();
    auto* popup = Popup<ThreeAdsPopup>(View().threeAdsPopup);
    ASSERT_NE(popup, nullptr);
    const int coins = P1().Coins;
    Tap(WatchBtn(0));
    ASSERT_TRUE(RunUntil([&] { return popup->isAnimActive; }, 60));
    // Read while the popup still exists, since closing it may take the prize table away. Index 0
    // is the step just watched.
    const int prize = popup->prizes[static_cast<std::size_t>(popup->prizeId)][0];
    Tap(Control(View().threeAdsPopup, "CloseBtn"));
    Run(3.0);
    EXPECT_EQ(P1().Coins, coins + prize);
    EXPECT_EQ(ShownPopup(), "");
}

TEST_F(PopupChainTest, WeekendPiggyBreaksWithoutAnAdAndPaysByTheGamesCounted) {
    struct Case {
        int games;
        int prize;
    };
    // The values sit on both sides of a boundary: 10 games pay 10 and 11 pay 20, then 40 pay 40
    // and 41 pay 50. In each case the count is rounded up to the next ten.
    for (Case c : {Case{10, 10}, Case{11, 20}, Case{40, 40}, Case{41, 50}}) {
        SCOPED_TRACE(c.games);
        P1().WeekendPiggyData.Date = DateTime::Today().AddDays(-3);
        P1().WeekendPiggyData.GamesPlayed = c.games;
        // Loads the scene afresh for every case, because the chain looks at the new record when
        // the menu opens.
        Reload();
        ASSERT_EQ(ShownPopup(), "WeekendPiggyPopup");
        const int coins = P1().Coins;
        Tap(Control(View().weekendPiggyPopup, "BreakBtn"));
        auto* popup = Popup<WeekendPiggyPopup>(View().weekendPiggyPopup);
        // The amount is announced when the piggy bank breaks, before the coins are collected. No
        // ad has been loaded in this test.
        EXPECT_EQ(popup->WinCoins->text(), "YOU GOT " + std::to_string(c.prize));
        Tap(Control(View().weekendPiggyPopup, "CollectBtn"));
        Run(3.0);
        EXPECT_EQ(P1().Coins, coins + c.prize);
        EXPECT_EQ(P1().WeekendPiggyData.Date, DateTime::Today());
        EXPECT_EQ(P1().WeekendPiggyData.GamesPlayed, 0);
        EXPECT_EQ(ShownPopup(), "");
    }
    // A record 8 days old, or dated ahead of today, starts again unseen.
    for (int days : {-8, 30}) {
        P1().WeekendPiggyData.Date = DateTime::Today().AddDays(days);
        // Any count above 0 will do here, since it makes the reset to 0 visible.
        P1().WeekendPiggyData.GamesPlayed = 5;
        Reload();
        EXPECT_EQ(ShownPopup(), "") << days;
        EXPECT_EQ(P1().WeekendPiggyData.Date, DateTime::Today());
        EXPECT_EQ(P1().WeekendPiggyData.GamesPlayed, 0);
    }
}

// Needs no menu, because Prize() is a static function of the two levels.
TEST(LevelUpPrizeTest, CoinsForEveryLevelNewlyReached) {
    struct Case {
        int newLvl, oldLvl, prize;
    };
    // Only levels above the old one count: 7 to 9 pays for levels 8 and 9. An equal or lower new
    // level pays 0. Starting from -50 gives the same 10 as starting from 1, so levels below 2 add
    // nothing.
    for (Case c : {Case{2, 1, 10}, Case{8, 2, 200}, Case{9, 7, 20}, Case{5, 5, 0}, Case{3, 7, 0}, Case{2, -50, 10}})
        EXPECT_EQ(LevelUpPopup::Prize(c.newLvl, c.oldLvl), c.prize) << c.oldLvl << " -> " << c.newLvl;
}

}  // namespace
}  // namespace vq::testing
