/*
 * Runs the bonus tiles, the bonus draws and the free-coins button on a clock that the tests set.
 * SetNow moves the time, Update or RunFor lets a component look at it, and the checks read its
 * text, its timer flag and the profile behind FakeStorePort. An ad goes in steps: the press leaves
 * a reward callback in the port, SetAdState tells the tile that the ad is gone, and the callback
 * pays. Drawn prizes are random, so they are checked by range or share.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/dailyreward/DailyClockFixture.h"
#include "menu/store/BonusBags.h"
#include "menu/store/BonusClock.h"
#include "menu/store/ClamFreeCoinsButton.h"
#include "menu/store/FakeStorePort.h"
#include "menu/store/StoreBonusItem.h"

using namespace vq;
using namespace vq::store;
using platform::DateTime;

namespace {

class StoreBonus : public vq::testing::DailyClockTest {
protected:
    // The stderr switch is static and outlives the test; unless the destructor turns it on again,
    // later tests in the same run lose that output.
    StoreBonus() { engine::Debug::SetStderrEnabled(false); }
    ~StoreBonus() override { engine::Debug::SetStderrEnabled(true); }

    StoreBonusItem* Tile(int type, DateTime taken, bool ad = true) {
        auto* go = engine::GameObject::Create("Tile" + std::to_string(type));
        auto* tile = go->AddComponent<StoreBonusItem>();
        tile->BottomText = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        tile->Port = port;
        // The time goes into the profile first and Init gets it from there, so the tile and the
        // profile start out agreeing. Type 0 is the 24-hour tile and type 1 the 3-hour one;
        // another type has no field and passes the argument on.
        if (type == 0) port->player.StoreBonus24HTime = taken;
        if (type == 1) port->player.StoreBonus3HTime = taken;
        tile->Init(type == 0 ? port->player.StoreBonus24HTime : type == 1 ? port->player.StoreBonus3HTime : taken, type, ad);
        return tile;
    }
    std::string Shown(StoreBonusItem* tile) { return tile->BottomText->text(); }
    /// The press, the ad starting to show (which takes the ad away) and its reward.
    void TakeWithAd(StoreBonusItem* tile) {
        // The press comes first because it stores the callback that Reward runs. The ad flag drops
        // before the payment, so the tile must still pay while no ad is available.
        tile->OnStoreBonusButtonClick();
        port->adLoaded = false;
        tile->SetAdState(false);
        port->Reward();
    }

    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
    std::shared_ptr<FakeStorePort> port = std::make_shared<FakeStorePort>();
    const DateTime ten = Local(2024, 6, 12, 10, 0);
};

}  // namespace

TEST_F(StoreBonus, TilesCountDownOverEachClockChange) {
    struct Case {
        const char* what;
        int type;
        DateTime taken;
        DateTime now;
        bool counting;
        std::string text;
    };
    const DateTime t = ten;
    // The time left is taken plus period minus now, held between zero and one period. With the
    // clock set back five hours that is 10:00 + 3:00 - 05:00 = 8 hours, capped to 03:00:00. At the
    // exact end the tile is already free, and a whole day reads 24:00:00, so hours do not roll
    // over into days.
    const Case cases[] = {
        {"character bonus a second before its three hours", 1, t, t.AddHours(3).AddSeconds(-1), true, "00:00:01"},
        {"character bonus at 13:00", 1, t, t.AddHours(3), false, "FREE"},
        {"coins bonus a minute before its day", 0, t, t.AddDays(1).AddMinutes(-1), true, "00:01:00"},
        {"coins bonus at 10:00 the next day", 0, t, t.AddDays(1), false, "FREE"},
        {"coins bonus just taken waits its whole day", 0, t, t, true, "24:00:00"},
        {"character bonus taken a day and two hours back", 1, t, t.AddHours(26), false, "FREE"},
        {"coins bonus taken two days and an hour back", 0, t, t.AddHours(49), false, "FREE"},
        {"a clock set back waits no more than the period", 1, t, t.AddHours(-5), true, "03:00:00"},
        {"a time years ahead waits no more than the period", 0, t.AddDays(3650), t, true, "24:00:00"},
        {"a damaged time far back is over", 0, DateTime::MinValue(), t, false, "FREE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetNow(c.now);
        StoreBonusItem* tile = Tile(c.type, c.taken);
        EXPECT_EQ(tile->isTimerActive, c.counting);
        EXPECT_EQ(tile->IsActive(), !c.counting);
        EXPECT_EQ(Shown(tile), c.text);
    }
}

TEST_F(StoreBonus, AClockSetBackIsBroughtBackOnceAndTheTileOpensAfterItsPeriod) {
    SetNow(ten);
    // A time thirty days ahead is replaced by now and saved during Init. Capping only the text
    // would not do: the tile would go on showing three hours until the clock caught up.
    StoreBonusItem* tile = Tile(1, ten.AddDays(30));
    EXPECT_EQ(port->saves, 1);
    EXPECT_EQ(port->player.StoreBonus3HTime, ten);
    SetNow(ten.AddHours(3));
    tile->Update();
    EXPECT_FALSE(tile->isTimerActive);
    EXPECT_EQ(Shown(tile), "FREE");
}

TEST_F(StoreBonus, EachTilePaysOnceForItsAd) {
    struct Case {
        int type;
        bool countsAfter;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.type);
        port = std::make_shared<FakeStorePort>();
        port->player.Coins = 5;
        port->adLoaded = true;
        SetNow(ten);
        StoreBonusItem* tile = Tile(c.type, ten.AddDays(-3));
        ASSERT_EQ(Shown(tile), "FREE");
        tile->OnStoreBonusButtonClick();
        EXPECT_EQ(port->adsShown, 1);
        // Copied because port->Reward() empties its slot before calling; the copy can be called
        // twice to imitate a repeated callback.
        auto reward = port->pendingReward;
        port->adLoaded = false;
        tile->SetAdState(false);
        EXPECT_EQ(Shown(tile), "NOT AVAILABLE");  // nothing taken until the ad pays out
        reward();
        reward();  // a repeated callback pays nothing more
        tile->OnStoreBonusButtonClick();  // nor does a press while no ad is ready
        // lastPrize is a character index for type 1 and a coin amount for the other two, so a play
        // is expected only for type 1. A profile without a character list counts as zero plays.
        const int plays = port->player.AvailableCharacters ? (*port->player.AvailableCharacters)[tile->lastPrize] : 0;
        if (c.type == 1) {
            EXPECT_EQ(port->player.Coins, 5);
            EXPECT_EQ(plays, 1);
        } else {
            EXPECT_EQ(port->player.Coins, 5 + tile->lastPrize);
            EXPECT_EQ(plays, 0);
        }
        if (c.type == 2) {
            EXPECT_EQ(tile->lastPrize, 10);
        }
        EXPECT_EQ(port->saves, 1);
        EXPECT_EQ(port->adsShown, 1);
        EXPECT_EQ(tile->isTimerActive, c.countsAfter);
        if (c.type == 0) {
            EXPECT_EQ(port->player.StoreBonus24HTime, ten);
        } else if (c.type == 1) {
            EXPECT_EQ(port->player.StoreBonus3HTime, ten);
        }
        // The next ad: the 10-coin tile is ready at once, the timed ones keep counting.
        port->adLoaded = true;
        tile->SetAdState(true);
        EXPECT_EQ(Shown(tile) == "FREE", !c.countsAfter);
    }
}

TEST_F(StoreBonus, AnAdClosedEarlyOrNotShownCostsNothing) {
    SetNow(ten);
    StoreBonusItem* tile = Tile(0, ten.AddDays(-2));
    const DateTime before = port->player.StoreBonus24HTime;
    port->player.Coins = 40;
    tile->OnStoreBonusButtonClick();
    port->CloseEarly();
    port->adLoaded = false;
    tile->SetAdState(false);
    EXPECT_EQ(Shown(tile), "NOT AVAILABLE");
    // The next ad loads: the bonus is still there to take, nothing was paid or saved.
    port->adLoaded = true;
    tile->SetAdState(true);
    EXPECT_EQ(Shown(tile), "FREE");
    EXPECT_FALSE(tile->isTimerActive);
    EXPECT_EQ(port->player.StoreBonus24HTime, before);
    EXPECT_EQ(port->player.Coins, 40);
    EXPECT_EQ(port->saves, 0);
    // The ad went between the refresh and the press: the press takes nothing.
    port->adLoaded = false;
    tile->OnStoreBonusButtonClick();
    EXPECT_FALSE(tile->IsWaitingForAd());
    EXPECT_EQ(Shown(tile), "FREE");
    // And it is taken properly once an ad shows and pays.
    port->adLoaded = true;
    TakeWithAd(tile);
    EXPECT_TRUE(tile->isTimerActive);
    // The coins are drawn, so only the lower bound is fixed: 40 held plus the smallest draw of 20.
    EXPECT_GE(port->player.Coins, 60);
}

TEST_F(StoreBonus, CountdownEndsIntoReadyOrNotAvailableByTheAd) {
    for (bool ad : {true, false}) {
        SCOPED_TRACE(ad);
        SetNow(ten);
        // The port's adLoaded stays true in both rounds; the final text follows the ad flag given
        // to Init, which the tile keeps through the countdown.
        StoreBonusItem* tile = Tile(1, ten, ad);
        SetNow(ten.AddHours(2).AddMinutes(59));
        tile->Update();
        EXPECT_EQ(Shown(tile), "00:01:00");
        SetNow(ten.AddHours(3));
        tile->Update();
        EXPECT_EQ(Shown(tile), ad ? "FREE" : "NOT AVAILABLE");
    }
}

TEST(StoreBonusBags, CharacterThreeInSevenDrawsOfTenAndCoinsFromTheBag) {
    engine::Engine eng{engine::EngineOptions{}};
    std::map<int, int> characters, coins;
    // For 4000 independent draws a share of 0.70 spreads by about 0.007, so the tolerance of 0.03
    // is some four times that. Far fewer draws would make the test fail by chance.
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        ++characters[BonusBags::DrawCharacter()];
        ++coins[BonusBags::DrawCoins()];
    }
    const std::map<int, double> characterShare = {{3, 0.70}, {2, 0.15}, {1, 0.10}, {0, 0.05}};
    const std::map<int, double> coinShare = {{20, 0.35}, {30, 0.15}, {40, 0.10}, {50, 0.10}, {60, 0.10},
                                             {70, 0.05}, {80, 0.05}, {90, 0.05}, {100, 0.05}};
    // No drawn value may lie outside the tables. The share checks then index the map, which yields
    // 0 for a value never drawn; against a share of 0.05 that misses by more than 0.03, so an
    // absent prize fails too.
    for (const auto& [value, n] : characters) EXPECT_TRUE(characterShare.count(value)) << value;
    for (const auto& [value, n] : coins) EXPECT_TRUE(coinShare.count(value)) << value;
    for (const auto& [value, share] : characterShare)
        EXPECT_NEAR(characters[value] / double(Draws), share, 0.03) << "character " << value;
    for (const auto& [value, share] : coinShare) EXPECT_NEAR(coins[value] / double(Draws), share, 0.03) << value;
}

namespace {

class FreeCoins : public StoreBonus {
protected:
    ClamFreeCoinsButton* Button(DateTime lastClaim) {
        port->player.ClaimFreeCoinsTime = lastClaim;
        auto* go = engine::GameObject::Create("FreeCoins");
        auto* b = go->AddComponent<ClamFreeCoinsButton>();
        b->TimerTxt = engine::GameObject::Create("Timer", go->transform())->AddComponent<engine::Text>();
        b->Port = port;
        // No Init is called here: this short run lets the button read the claim time, so the
        // profile and the port have to be set before it.
        eng.RunFor(0.02);
        return b;
    }
};

}  // namespace

TEST_F(FreeCoins, TwoHoursAfterAClaimOverEachClockChange) {
    struct Case {
        const char* what;
        DateTime last;
        bool counting;
    };
    const Case cases[] = {
        {"claimed an hour back", ten.AddHours(-1), true},
        {"claimed two and a half hours back (the app restarted)", ten.AddMinutes(-150), false},
        {"claimed a day and an hour back", ten.AddHours(-25), false},
        {"claimed exactly two hours back", ten.AddHours(-2), false},
        {"claimed in the future (clock set back)", ten.AddDays(5), true},
        {"a damaged time", DateTime::MinValue(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetNow(ten);
        port = std::make_shared<FakeStorePort>();
        ClamFreeCoinsButton* b = Button(c.last);
        EXPECT_EQ(b->isTimerActive, c.counting);
    }
}

TEST_F(FreeCoins, AClaimPaysTenOnceAndCountsDownTwoHours) {
    SetNow(ten);
    ClamFreeCoinsButton* b = Button(ten.AddDays(-1));
    port->player.Coins = 3;
    // Two presses at the same moment: the first pays 3 + 10 = 13 and starts the timer, which turns
    // the second away, hence one save. The text reads 02:00:00 with no engine run in between, so
    // the press itself must write it.
    b->OnClaimFreeCoinsClick();
    b->OnClaimFreeCoinsClick();
    EXPECT_EQ(port->player.Coins, 13);
    EXPECT_EQ(port->saves, 1);
    EXPECT_TRUE(b->isTimerActive);
    EXPECT_EQ(b->TimerTxt->text(), "02:00:00");
    // One second before noon the wait still holds; at 12:00 it ends, and the next claim brings 13
    // + 10 = 23.
    SetNow(ten.AddHours(2).AddSeconds(-1));
    eng.RunFor(0.02);
    EXPECT_TRUE(b->isTimerActive);
    SetNow(ten.AddHours(2));
    eng.RunFor(0.02);
    EXPECT_FALSE(b->isTimerActive);
    b->OnClaimFreeCoinsClick();
    EXPECT_EQ(port->player.Coins, 23);
}
