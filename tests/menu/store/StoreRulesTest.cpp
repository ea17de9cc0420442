/*
 * Checks the store's rules as plain functions on a Player and a catalogue, without engine or
 * cards. A press goes through StoreRules, which judges the profile against the item, changes the
 * profile and calls the save function it was given; the returned Purchase tells which case
 * applied. The tables state the profile before and after, so a refusal that still altered
 * something would show. Sorting, availability, selection and paging are tested apart from the
 * presses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/store/BallSelection.h"
#include "menu/store/ShopPopup.h"
#include "menu/store/StoreRules.h"

using namespace vq;
using namespace vq::store;

namespace {

BallSO Ball(int id, int coins, int cups, bool free = false, bool event = false, int wins = 0, bool premium = false) {
    BallSO::Data d;
    d.id = id;
    d.isFree = free;
    d.isEvent = event;
    d.isPremium = premium;
    d.coinsPrice = coins;
    d.cupsPrice = cups;
    d.eventsPrice = wins;
    return BallSO(d);
}

// Each id equals the position in the list. Ball 3 costs nothing yet is not marked free, so it has
// to be bought; ball 4 needs three event wins and 30 cups, ball 5 two wins and 120 coins. Several
// tests share these prices, so changing one shifts their expected results.
BallConfig Catalogue() {
    BallConfig c;
    c.Balls = {Ball(0, 0, 0, true), Ball(1, 100, 0),       Ball(2, 400, 50), Ball(3, 0, 0),
               Ball(4, 0, 30, false, true, 3), Ball(5, 120, 0, false, true, 2), Ball(6, 800, 200, false, false, 0, true)};
    return c;
}

struct Profile {
    int coins, cups, wins;
    std::vector<int> owned;
};

}  // namespace

TEST(StoreBallPress, EachCaseChangesOnlyWhatItShould) {
    struct Case {
        const char* what;
        Profile before;
        int id;
        Purchase result;
        int coinsAfter;
        int selectedAfter;
        bool ownedAfter;
    };
    // The rows test limits from both sides: 100 coins buy ball 1 and 99 do not, 50 cups open ball
    // 2 and 49 do not. Ball 2 leaves 1000 - 400 = 600 coins. Once owned, it is selected with 10
    // coins and no cups, so ownership has to be looked at before the prices.
    const Case cases[] = {
        {"enough coins buys and selects", {150, 0, 0, {}}, 1, Purchase::Bought, 50, 1, true},
        {"the exact price is enough", {100, 0, 0, {}}, 1, Purchase::Bought, 0, 1, true},
        {"one coin short is refused", {99, 0, 0, {}}, 1, Purchase::NotEnoughCoins, 99, 0, false},
        {"cups below the price lock it", {1000, 49, 0, {}}, 2, Purchase::NotEnoughCups, 1000, 0, false},
        {"cups reached and coins enough", {1000, 50, 0, {}}, 2, Purchase::Bought, 600, 2, true},
        {"a ball priced at nothing is bought for nothing", {0, 0, 0, {}}, 3, Purchase::Bought, 0, 3, true},
        {"an event ball without its wins", {1000, 100, 2, {}}, 4, Purchase::NotEnoughEventWins, 1000, 0, false},
        {"an event ball with its wins but too few cups", {1000, 29, 3, {}}, 4, Purchase::NotEnoughCups, 1000, 0, false},
        {"an event ball with wins and cups", {1000, 30, 3, {}}, 4, Purchase::Bought, 1000, 4, true},
        {"an event ball's coin price is taken", {200, 0, 2, {}}, 5, Purchase::Bought, 80, 5, true},
        {"an owned ball is selected for nothing", {10, 0, 0, {2}}, 2, Purchase::Selected, 10, 2, true},
        {"a free ball is selected though not listed", {10, 0, 0, {}}, 0, Purchase::Selected, 10, 0, true},
        {"an unknown id changes nothing", {500, 500, 5, {}}, 99, Purchase::UnknownItem, 500, 0, false},
        {"a negative id changes nothing", {500, 500, 5, {}}, -1, Purchase::UnknownItem, 500, 0, false},
    };
    const BallConfig balls = Catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p;
        p.Coins = c.before.coins;
        p.Cups = c.before.cups;
        p.EventsWonTotal = c.before.wins;
        p.OwnedBalls = NewList<int>();
        for (int id : c.before.owned) p.OwnedBalls->push_back(id);
        p.SelectedBallId = 0;
        int saves = 0;
        EXPECT_EQ(StoreRules::PressBall(p, balls, c.id, [&] { return ++saves, true; }), c.result);
        EXPECT_EQ(p.Coins, c.coinsAfter);
        EXPECT_EQ(p.SelectedBallId, c.selectedAfter);
        // Find can give null, as for ids 99 and -1, so the pointer is tested before Owns may use
        // it.
        const BallSO* ball = BallSelection::Find(balls, c.id);
        EXPECT_EQ(ball && BallSelection::Owns(p, *ball), c.ownedAfter);
        // A selection is saved like a purchase, even when the free ball pressed was already the
        // selected one. A refusal must not call the save function.
        const bool changed = c.result == Purchase::Bought || c.result == Purchase::Selected;
        EXPECT_EQ(saves, changed ? 1 : 0);
    }
}

TEST(StoreBallPress, ASecondPressOfABoughtBallChargesNothing) {
    const BallConfig balls = Catalogue();
    Player p;
    p.Coins = 250;
    // Passing {} as the save function counts as a successful save. The first press leaves 250 -
    // 100 = 150 coins, and the second finds the ball owned and only selects it. The profile starts
    // without an owned list, so the purchase has to create one.
    EXPECT_EQ(StoreRules::PressBall(p, balls, 1, {}), Purchase::Bought);
    EXPECT_EQ(StoreRules::PressBall(p, balls, 1, {}), Purchase::Selected);
    EXPECT_EQ(p.Coins, 150);
    EXPECT_EQ(*p.OwnedBalls, std::vector<int>{1});
}

TEST(StoreBallPress, AFailedSaveLosesNeitherTheCoinsNorTheBall) {
    const BallConfig balls = Catalogue();
    Player p;
    p.Coins = 500;
    p.OwnedBalls = NewList<int>({3});
    p.SelectedBallId = 3;
    // A save that reports false must leave no trace of the purchase; otherwise the profile in
    // memory would hold a ball and a coin balance that were not stored.
    EXPECT_EQ(StoreRules::PressBall(p, balls, 1, [] { return false; }), Purchase::SaveFailed);
    EXPECT_EQ(p.Coins, 500);
    EXPECT_EQ(*p.OwnedBalls, std::vector<int>{3});
    EXPECT_EQ(p.SelectedBallId, 3);
    // With the save working again the same press buys it.
    EXPECT_EQ(StoreRules::PressBall(p, balls, 1, [] { return true; }), Purchase::Bought);
    EXPECT_EQ(p.Coins, 400);
}

TEST(StoreEmotePress, EachCase) {
    EmoteConfig emotes;
    emotes.Emotes = {EmoteSO({0, true, 0, "e0"}), EmoteSO({1, false, 100, "e1"}), EmoteSO({2, false, 250, "e2"})};
    struct Case {
        const char* what;
        int coins;
        std::vector<int> owned;
        int id;
        bool saveWorks;
        Purchase result;
        int coinsAfter;
        std::vector<int> ownedAfter;
    };
    // Emote 0 counts as owned because it is free, and the press does not add it to the list. An
    // owned emote gives AlreadyOwned where an owned ball would give Selected, since there is
    // nothing to select.
    const Case cases[] = {
        {"bought with coins to spare", 120, {}, 1, true, Purchase::Bought, 20, {1}},
        {"bought with the exact price", 250, {1}, 2, true, Purchase::Bought, 0, {1, 2}},
        {"too few coins", 249, {}, 2, true, Purchase::NotEnoughCoins, 249, {}},
        {"already owned", 500, {1}, 1, true, Purchase::AlreadyOwned, 500, {1}},
        {"free is owned", 500, {}, 0, true, Purchase::AlreadyOwned, 500, {}},
        {"unknown id", 500, {}, 7, true, Purchase::UnknownItem, 500, {}},
        {"the save fails", 500, {}, 1, false, Purchase::SaveFailed, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p;
        p.Coins = c.coins;
        p.OwnedEmotes = NewList<int>();
        for (int id : c.owned) p.OwnedEmotes->push_back(id);
        p.SelectedBallId = 4;
        EXPECT_EQ(StoreRules::PressEmote(p, emotes, c.id, [&] { return c.saveWorks; }), c.result);
        EXPECT_EQ(p.Coins, c.coinsAfter);
        EXPECT_EQ(*p.OwnedEmotes, c.ownedAfter);
        EXPECT_EQ(p.SelectedBallId, 4);  // an emote selects no ball
    }
}

TEST(StoreCatalogue, BallsSortByCoinsAndEventWinsKeepingTiesInOrder) {
    BallConfig c;
    // Keys: 300, 200, 300, 100 + 0, 0 + 200 (two wins), 200.
    c.Balls = {Ball(0, 300, 0), Ball(1, 200, 0), Ball(2, 300, 0), Ball(3, 100, 0), Ball(4, 0, 0, false, true, 2),
               Ball(5, 200, 0)};
    // The result holds catalogue positions, ordered by coin price plus 100 for each event win.
    // Ball 4 costs two wins, so its key of 200 ties with balls 1 and 5, and list order makes that
    // 1, 4, 5. An unstable sort could swap them.
    EXPECT_EQ(StoreRules::SortedBalls(c), (std::vector<std::size_t>{3, 1, 4, 5, 0, 2}));
    // The catalogue itself keeps id = position.
    for (std::size_t i = 0; i < c.Balls.size(); ++i) EXPECT_EQ(c.Balls[i].Id(), static_cast<int>(i));
}

TEST(StoreCatalogue, BallAvailabilityLooksAtCupsOnlyAndAtKnownPositions) {
    const BallConfig balls = Catalogue();
    struct Case {
        int id, cups;
        bool available;
    };
    // Only a cup count goes in, so event ball 4 is available at 30 cups whatever the wins. The
    // catalogue has seven balls: 7 is one past the end and -1 lies before it, and 1000 cups must
    // not help either.
    for (const Case& c : {Case{2, 50, true}, Case{2, 49, false}, Case{4, 30, true}, Case{6, 199, false},
                          Case{0, 0, true}, Case{7, 1000, false}, Case{-1, 1000, false}}) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.cups));
        EXPECT_EQ(StoreRules::IsBallAvailable(balls, c.id, c.cups), c.available);
    }
}

TEST(BallSelectionRule, OnlyOwnedBallsOfTheCatalogueAreSelected) {
    const BallConfig balls = Catalogue();
    Player p;
    p.OwnedBalls = NewList<int>({2});
    p.SelectedBallId = 0;
    struct Case {
        int id;
        bool selected;
    };
    for (const Case& c : {Case{2, true}, Case{0, true}, Case{1, false}, Case{42, false}}) {
        SCOPED_TRACE(c.id);
        // The profile carries over between cases, so a refusal is compared with what the previous
        // case left selected.
        const int before = p.SelectedBallId;
        EXPECT_EQ(BallSelection::Select(p, balls, c.id), c.selected);
        EXPECT_EQ(p.SelectedBallId, c.selected ? c.id : before);
    }
    Player none;  // no owned list at all
    // A missing list must read as an empty one. Ball 0 still passes, because a free ball needs no
    // entry.
    EXPECT_FALSE(BallSelection::Select(none, balls, 2));
    EXPECT_TRUE(BallSelection::Select(none, balls, 0));
}

TEST(StorePaging, ThreeCardsAPageWrappingAtBothEnds) {
    // An index is the first card of a page, and the last page starts at (count - 1) / 3 * 3 in
    // whole numbers: 4 cards give 3 and 12 give 9, where 12 / 3 * 3 would point past the end. With
    // two pages both directions lead to the same one; with a single page or no cards the index
    // stays 0.
    struct Case {
        int index, count, right, left;
    };
    // 15 cards: pages at 0, 3, 6, 9, 12; 12 cards: 0, 3, 6, 9; short and empty lists stay in range.
    for (const Case& c : {Case{0, 15, 3, 12}, Case{12, 15, 0, 9}, Case{9, 15, 12, 6}, Case{0, 12, 3, 9},
                          Case{9, 12, 0, 6}, Case{0, 2, 0, 0}, Case{0, 4, 3, 3}, Case{3, 4, 0, 0}, Case{0, 0, 0, 0},
                          Case{0, 21, 3, 18}}) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
        EXPECT_EQ(ShopPopup::NextPage(c.index, c.count), c.right);
        EXPECT_EQ(ShopPopup::PreviousPage(c.index, c.count), c.left);
    }
}
