// The store in the real menu scene on the virtual clock: its panels reached with the pointer, balls and emotes
// bought and a bought ball selected for the next match, the notices, a store bonus paid through an ad that plays
// to its end, the premium spin and the lucky-wheel button opening their wheels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuSceneFixture.h"
#include "menu/store/ShopPopup.h"
#include "menu/store/StoreBonusItem.h"
#include "menu/wheel/LuckyWheelButton.h"
#include "menu/wheel/LuckyWheelPopup.h"
#include "menu/wheel/WheelPopupOpener.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdsService.h"

namespace vq::testing {
namespace {

using store::BallsShopItem;
using store::EmoteShopItem;
using store::ShopPopup;

// Drives the store of a built menu scene and checks the result both in the player's profile and on
// screen. A test first writes the profile values it depends on, calls AddAds if an ad has to play,
// then opens the store and taps cards found by ball id or control name. Frames advance only
// through Run, RunUntil and the taps, so checks on something animated or delayed come after enough
// simulated time. Card and popup pointers belong to the scene they were read from and must be
// fetched again once the menu is reloaded.
class StoreSceneTest : public MenuSceneTest {
protected:
    // The popup times lie ahead of the clock and the rate prompt counts as answered, so the menu's
    // popup chain has nothing due that could cover the store when a test starts tapping. Tests
    // overwrite single values afterwards, before or after opening the menu.
    StoreSceneTest() {
        P1().Cups = 30;
        StartLeague();
        const platform::DateTime now = platform::DateTime::Now();
        P1().FreeCharactersEvery36hTime = P1().ThreeAdsPopupTime = P1().CoinDropPopupTime = now.AddHours(50);
        P1().TryEventPopupTime = now.AddHours(40);
        P1().WeekendPiggyData.Date = platform::DateTime::Today();
        engine::PlayerPrefs::SetInt("RatePopupShowed", 1);
    }
    // Returns only after waiting up to ten simulated seconds for a rewarded ad to load. The check
    // is an EXPECT because gtest's fatal assertions need a function returning void, so the service
    // is returned even when loading failed.
    AdsService* AddAds() {
        auto* ads = engine::GameObject::Create("AdsService")->AddComponent<AdsService>();
        ads->SetMediation(platform::AdMediation::Create());
        ads->SetAudio(AdsAudio{[] {}, [] {}});
        EXPECT_TRUE(RunUntil([&] { return ads->IsRewardedAdLoaded(); }, 10));
        return ads;
    }
    void Open() {
        OpenMenu();
        Run(0.5);
        Tap(Header().ShopInactiveBtn.get());
    }
    // Looked up on each call instead of being kept, so it follows the current view after a scene
    // reload.
    ShopPopup& Shop() { return *Header().ShopWindow->GetComponent<ShopPopup>(); }
    engine::GameObject* Control(const std::string& name) { return Child(Header().ShopWindow.get(), name); }
    /// The card of a ball, paged into view on its sub-tab.
    BallsShopItem* ShowBall(int id) {
        // The order must match the tab index passed to BallCards, because the same index picks
        // both the card list and the names of the tab and its arrow.
        const std::string tabs[] = {"COMMON", "PREMIUM", "EVENT"};
        Tap(Control("BALLSPanelBtn"));
        for (int tab = 0; tab < 3; ++tab) {
            std::vector<BallsShopItem*> cards = Shop().BallCards(tab);
            for (std::size_t k = 0; k < cards.size(); ++k) {
                if (cards[k]->curBall.Id() != id) continue;
                Tap(Control(tabs[tab] + "Tab"));
                // Counts page turns from the first page at three cards each: the card at index 7
                // needs two taps (3 <= 7, 6 <= 7, then 9 > 7), and indexes 0 to 2 need none.
                for (std::size_t page = 0; page + 3 <= k; page += 3) Tap(Control(tabs[tab] + "BallsViewRight"));
                return cards[k];
            }
        }
        // No sub-tab lists the id.
        return nullptr;
    }
};

}  // namespace

TEST_F(StoreSceneTest, TheStoreTabOpensOnItsCoinsPanelWithEveryCard) {
    Open();
    EXPECT_TRUE(Shown(Header().ShopWindow));
    EXPECT_TRUE(Shown(Shop().CoinsTab));
    EXPECT_FALSE(Shown(Shop().BallsTab));
    EXPECT_EQ(Shop().BallsShopItems.size(), hub->BallsConfig.Balls.size());
    EXPECT_EQ(Shop().EmotesShopItems.size(), 12u);
    EXPECT_EQ(Shop().GetBallsCount(), static_cast<int>(hub->BallsConfig.Balls.size()));
    // The header's add-coins shortcut and the panel buttons switch panels.
    Tap(Control("EMOTESPanelBtn"));
    EXPECT_TRUE(Shown(Shop().EmotionsTab));
    EXPECT_FALSE(Shown(Shop().CoinsTab));
    Header().OnAddCoinsBtnClick();
    EXPECT_TRUE(Shown(Shop().CoinsTab));
    // A page shows three cards of its list; the arrows page on and wrap round.
    Tap(Control("BALLSPanelBtn"));
    // BallCards returns the whole list of the sub-tab, so the active cards are filtered out to get
    // the ids on the visible page.
    auto shownCards = [&] {
        std::vector<int> ids;
        for (BallsShopItem* c : Shop().BallCards(0))
            if (c->gameObject()->activeInHierarchy()) ids.push_back(c->curBall.Id());
        return ids;
    };
    const std::vector<int> first = shownCards();
    EXPECT_EQ(first.size(), 3u);
    // Left from the first page wraps to the last one, which may hold fewer than three cards; right
    // from there must restore the first page exactly.
    Tap(Control("COMMONBallsViewLeft"));
    const std::vector<int> last = shownCards();
    EXPECT_FALSE(last.empty());
    EXPECT_LE(last.size(), 3u);
    EXPECT_NE(last, first);
    Tap(Control("COMMONBallsViewRight"));
    EXPECT_EQ(shownCards(), first);
}

TEST_F(StoreSceneTest, ABallBoughtWithThePointerIsPaidOnceAndStaysSelectedWhenTheMenuIsBuiltAgain) {
    // The ball costs 100, so a single payment leaves 50.
    P1().Coins = 150;
    Open();
    BallsShopItem* card = ShowBall(3);
    ASSERT_NE(card, nullptr);
    const auto version = P1().Version;
    Tap(card);
    Tap(card);  // a second tap selects the ball it now owns, for nothing
    EXPECT_EQ(P1().Coins, 50);
    EXPECT_TRUE(card->isBought);
    EXPECT_EQ(P1().SelectedBallId, 3);
    EXPECT_GT(P1().Version, version);
    // Another owned ball, then this one again: the last pressed is the one thrown.
    BallsShopItem* free = ShowBall(1);
    Tap(free);
    EXPECT_EQ(P1().SelectedBallId, 1);
    Tap(ShowBall(3));
    EXPECT_EQ(P1().SelectedBallId, 3);
    EXPECT_EQ(P1().Coins, 50);
    // The menu built again, as after a match: the ball is still owned and the one the match throws (the match
    // reads the hub's profile).
    engine::SceneManager::LoadScene("Menu");
    Run(0.5);
    // The reload replaced the view, so the fixture's pointer has to be renewed before Header() or
    // Shop() is used, and only after frames have run to build the new scene.
    menu.view = MenuView::Instance();
    ASSERT_NE(menu.view, nullptr);
    Tap(Header().ShopInactiveBtn.get());
    EXPECT_TRUE(ShowBall(3)->isBought);
    EXPECT_EQ(hub->Player1->SelectedBallId, 3);
    EXPECT_EQ(P1().Coins, 50);
}

TEST_F(StoreSceneTest, PurchasesThatCannotBeMadeShowTheirNoticeAndChangeNothing) {
    struct Case {
        const char* what;
        int coins, cups, wins, ball;
        // Selects which popup is expected. For the coins popup, line is the literal text shown;
        // for the trophies popup it names the one label that must be visible.
        std::string notice;
        std::string line;
    };
    // Each case fails on one condition: 99 coins is one short of ball 3's price of 100, while 5000
    // coins in the other two rules out money as the reason.
    const Case cases[] = {
        {"too few coins", 99, 30, 0, 3, "NotEnoughCoinsPopup", "NOT ENOUGH COINS TO BUY THIS BALL"},
        {"too few cups", 5000, 30, 0, 9, "NotEnoughTrophiesPopup", "NotEnoughCups"},
        {"too few event wins", 5000, 30, 0, 21, "NotEnoughTrophiesPopup", "NotEnoughEventWins"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set with the store already open, so the refusal must come from the profile as it stands
        // at the tap.
        P1().Coins = c.coins;
        P1().Cups = c.cups;
        P1().EventsWonTotal = c.wins;
        BallsShopItem* card = ShowBall(c.ball);
        ASSERT_NE(card, nullptr);
        Tap(card);
        Run(0.5);
        EXPECT_EQ(P1().Coins, c.coins);
        EXPECT_FALSE(card->isBought);
        EXPECT_NE(P1().SelectedBallId, c.ball);
        if (c.notice == "NotEnoughCoinsPopup") {
            EXPECT_TRUE(Shown(Shop().NotEnoughCoinsPopup));
            EXPECT_EQ(Shop().NotEnoughCoinsPopupText->text(), c.line);
            Shop().CloseNotEnoughCoinsPopup();
            // The coins popup needs time to disappear after closing, whereas the trophies popup
            // below is checked as hidden at once.
            Run(0.6);
            EXPECT_FALSE(Shown(Shop().NotEnoughCoinsPopup));
        } else {
            EXPECT_TRUE(Shown(Shop().NotEnoughTrophiesPopup));
            // Comparing both labels with the expected name also proves that the other label stays
            // hidden.
            EXPECT_EQ(Shown(Shop().NotEnoughCups), c.line == "NotEnoughCups");
            EXPECT_EQ(Shown(Shop().NotEnoughEventWins), c.line == "NotEnoughEventWins");
            Shop().CloseNotEnoughTrophiesPopup();
            EXPECT_FALSE(Shown(Shop().NotEnoughTrophiesPopup));
        }
    }
}

TEST_F(StoreSceneTest, AnEmoteIsBoughtOnceForItsCoins) {
    P1().Coins = 130;
    Open();
    Tap(Control("EMOTESPanelBtn"));
    // The card at index 3 is reached by turning one page to the right.
    Tap(Control("EmoteViewRight"));
    EmoteShopItem* card = Shop().EmotesShopItems[3].get();
    Tap(card);
    Tap(card);
    EXPECT_EQ(P1().Coins, 30);
    EXPECT_TRUE(card->isBought);
    EXPECT_EQ(card->CoinsPriceTxt->text(), "");
    // A second tap must not add the id again; the coins alone would not reveal a duplicate entry.
    EXPECT_EQ(std::count(P1().OwnedEmotes->begin(), P1().OwnedEmotes->end(), 3), 1);
}

TEST_F(StoreSceneTest, AStoreBonusPaysOnceItsAdHasPlayed) {
    AddAds();
    // Two days back puts the 24-hour wait behind, so the tile offers its bonus at once.
    P1().StoreBonus24HTime = platform::DateTime::Now().AddDays(-2);
    // Starting from zero makes the final balance equal to the reward, which may be anything from
    // 20 to 100.
    P1().Coins = 0;
    Open();
    store::StoreBonusItem* tile = Shop().StoreBonusItems[0].get();
    ASSERT_EQ(tile->BottomText->text(), "FREE");
    Tap(tile);
    ASSERT_TRUE(RunUntil([&] { return P1().Coins > 0; }, 30));
    Run(3);
    EXPECT_GE(P1().Coins, 20);
    EXPECT_LE(P1().Coins, 100);
    EXPECT_TRUE(tile->isTimerActive);
    EXPECT_EQ(tile->BottomText->text(), "24:00:00");  // the device clock stands still here
    EXPECT_EQ(Header().CoinsTxt->text(), std::to_string(P1().Coins));
}

TEST_F(StoreSceneTest, ThePremiumSpinNeedsAnAdAndOpensTheSpecialWheel) {
    AdsService* ads = AddAds();
    ads->SetIsRewardedAdLoaded(false);
    Open();
    EXPECT_FALSE(Shop().PremiumSpinBtn->interactable());  // no ad, no spin
    // Calls the handler directly because the disabled button takes no press; the handler itself
    // must also refuse to open a wheel without an ad.
    Shop().OnPremiumSpinClick();
    auto* opener = View().gameObject()->GetComponent<WheelPopupOpener>();
    ASSERT_NE(opener, nullptr);
    Run(0.5);
    EXPECT_EQ(opener->popup(), nullptr);

    ads->SetIsRewardedAdLoaded(true);
    Run(0.2);
    ASSERT_TRUE(Shop().PremiumSpinBtn->interactable());
    Tap(Shop().PremiumSpinBtn.get());
    ASSERT_TRUE(RunUntil([&] { return opener->popup() && opener->popup()->gameObject()->activeInHierarchy(); }, 30));
    LuckyWheelPopup* wheel = opener->popup();
    EXPECT_TRUE(wheel->isSpecialWheel);
    EXPECT_EQ(wheel->spinLeft, 1);
    // Read after the wheel has opened, so the difference below is the claimed prize alone.
    const int coins = P1().Coins;
    Tap(Child(wheel->gameObject(), "TurnBtn"));
    ASSERT_TRUE(RunUntil([&] { return wheel->WheelController->popupPanel->activeSelf(); }, 8));
    Tap(Child(wheel->WheelController->SecondSpinBtns.get(), "ClaimBtn"));
    EXPECT_GE(P1().Coins - coins, 500);
    Run(0.2);
    EXPECT_TRUE(wheel->WheelController->confetiEffect->isPlaying()) << "the confetti outlives the prize panel";
    Run(3.0);
    EXPECT_FALSE(wheel->gameObject()->activeInHierarchy());
}

TEST_F(StoreSceneTest, TheLuckyWheelButtonOpensTheNormalWheelAndWaitsThreeHours) {
    // Five hours ago is past the three-hour wait, so the button is ready. It sits in the home
    // window, which is why this test does not switch to the store.
    P1().LuckyWheelTime = platform::DateTime::Now().AddHours(-5);
    OpenMenu();
    Run(0.5);
    auto* button = Child(Header().HomeWindow.get(), "LuckyWheelBtn");
    ASSERT_NE(button, nullptr);
    Tap(button);
    auto* opener = View().gameObject()->GetComponent<WheelPopupOpener>();
    ASSERT_TRUE(RunUntil([&] { return opener->popup() && opener->popup()->gameObject()->activeInHierarchy(); }, 5));
    EXPECT_FALSE(opener->popup()->isSpecialWheel);
    EXPECT_EQ(opener->popup()->spinLeft, 2);
    auto* wait = button->GetComponent<LuckyWheelButton>();
    EXPECT_TRUE(wait->isTimerActive);
    EXPECT_EQ(wait->TimerTxt->text(), "03:00:00");
    // Opening the wheel restarts the wait from now; exact equality works because the device clock
    // does not advance with the frames.
    EXPECT_EQ(P1().LuckyWheelTime, platform::DateTime::Now());
}

}  // namespace vq::testing
