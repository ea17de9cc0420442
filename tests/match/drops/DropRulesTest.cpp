/*
 * Checks which drops the spawner deals for a given game type, round and number of throws left, and
 * over which holes. Most tests build a model with Model, colour the holes if it matters, call
 * SpawnDrop and read the spawner's two lists through Classes, Holes and Count. The once-per-turn
 * flags live in the player model, so a fresh model starts a fresh turn, while the drops stay in
 * the spawner until they are cleared. The last tests place single drops to check their pictures
 * and movement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "DropsFixture.h"

namespace {

using vq::DropType;
using vq::GameType;
using vq::PlayerModel;

/// Prizes and bombs are drawn at random: the tables name their class.
std::string ClassOf(DropType t) {
    // Folds the two prizes into one name and the two bombs into another, so an expected list holds
    // whichever of them the draw picks. The other kinds keep their own names.
    switch (t) {
        case DropType::PrizeX2:
        case DropType::PrizeExtraBall: return "Prize";
        case DropType::RedBomb:
        case DropType::BlackBomb: return "Bomb";
        default: return dropstest::Name(t);
    }
}

class DropRulesTest : public dropstest::DropsTest {
protected:
    // The running match only supplies the spawner and the holes. The rules under test follow the
    // model passed to SpawnDrop, which may be of another game type.
    void SetUp() override { StartDropMatch(GameType::LocalGame); }

    /// A fresh model of the type with the mover at `balls` throws left in `round`.
    std::unique_ptr<vq::GameModel> Model(GameType type, int round, int balls) {
        auto m = std::make_unique<vq::GameModel>(type, hub);
        m->SetRound(round);
        // The throws are set on the side that moves, as asked from the model, because that is the
        // player whose count decides the deal.
        m->Player(m->PlayerTurnId()).SetBallsLeft(balls);
        return m;
    }
    // Sorted, so the order of dealing does not matter and expected lists must be written in
    // alphabetical order. A badge appears without its sign: a negative x5 also reads "x5".
    std::vector<std::string> Classes() const {
        std::vector<std::string> out;
        for (vq::MatchDrop* d : spawner->DropItems) out.push_back(ClassOf(d->DropType));
        for (vq::MatchDrop* d : spawner->Multipliers) out.push_back("x" + std::to_string(d->Multiplier));
        std::sort(out.begin(), out.end());
        return out;
    }
    // A set drops duplicates, so comparing its size with Count() shows whether two drops share a
    // hole.
    std::set<int> Holes() const {
        std::set<int> out;
        for (auto* list : {&spawner->DropItems, &spawner->Multipliers})
            for (vq::MatchDrop* d : *list) out.insert(d->HoleId);
        return out;
    }
    std::size_t Count() const { return spawner->DropItems.size() + spawner->Multipliers.size(); }
    // Resets the colours first, so the given ids are the only coloured holes afterwards; an empty
    // list makes the lane neutral.
    void SetColoured(std::initializer_list<int> ids) {
        for (vq::Hole* h : holes) h->IsColorActive = false;
        for (int id : ids) holes[static_cast<std::size_t>(id)]->IsColorActive = true;
    }
};

// A full turn here has 7 throws, so 4 left means after the third throw. Rows that expect nothing
// differ from a dealing row in one condition, such as 14 cups against 15 or a flag that is already
// set, which shows that this condition decides.
TEST_F(DropRulesTest, TheDefaultRulesByRoundAndThrowsLeft) {
    struct Case {
        const char* name;
        GameType type;
        int cups, round, balls;
        // Changes the mover just before the deal, for instance to mark a drop of this turn as
        // already used.
        std::function<void(PlayerModel&)> before;
        std::vector<std::string> expected;
        /// Where the single drop may sit (empty: anywhere).
        std::set<int> allowedHoles = {};
    };
    const auto none = [](PlayerModel&) {};
    const Case cases[] = {
        {"prize and bomb after the third throw of round 1", GameType::OneVsOne, 0, 1, 4, none, {"Bomb", "Prize"}},
        {"prize and bomb after the second throw of round 2", GameType::OneVsOne, 0, 2, 5, none, {"Bomb", "Prize"}},
        {"prize and bomb in round 3 of a local game", GameType::LocalGame, 0, 3, 4, none, {"Bomb", "Prize"}},
        {"the pair once per turn", GameType::OneVsOne, 0, 1, 4, [](PlayerModel& p) { p.IsPrizeAndBombSpawned = true; }, {}},
        {"red lightning in round 2", GameType::OneVsOne, 0, 2, 2, none, {"RedLightning"}},
        {"blue lightning in round 4", GameType::Tournament, 0, 4, 2, none, {"BlueLightning"}},
        {"no lightning with the special charged in round 4", GameType::OneVsOne, 0, 4, 2,
         [](PlayerModel& p) { p.IsSpecialMagicActive = true; }, {}},
        {"no lightning with the attack armed in round 2", GameType::OneVsOne, 0, 2, 2,
         [](PlayerModel& p) { p.IsAttackMagicActive = true; }, {}},
        {"a charged special does not stop round 2's lightning", GameType::OneVsOne, 0, 2, 2,
         [](PlayerModel& p) { p.IsSpecialMagicActive = true; }, {"RedLightning"}},
        {"lightning once per turn", GameType::OneVsOne, 0, 2, 2, [](PlayerModel& p) { p.IsLightningSpawned = true; }, {}},
        {"green tube with 15 cups", GameType::OneVsOne, 15, 2, 6, none, {"GreenTube"}},
        {"yellow tube with 15 cups", GameType::OneVsOne, 15, 1, 6, none, {"YellowTube"}},
        {"purple tube over 1, 3 or 4", GameType::Tournament, 15, 3, 3, none, {"PurpleTube"}, {1, 3, 4}},
        {"orange tube over 1, 3 or 4", GameType::OneVsOne, 15, 4, 4, none, {"OrangeTube"}, {1, 3, 4}},
        {"no tube with 14 cups", GameType::OneVsOne, 14, 2, 6, none, {}},
        {"no tube in a local game", GameType::LocalGame, 30, 1, 6, none, {}},
        {"a tube once per turn", GameType::OneVsOne, 15, 2, 6, [](PlayerModel& p) { p.IsGreenTubeSpawned = true; }, {}},
        {"nothing on the opening throw", GameType::OneVsOne, 15, 1, 7, none, {}},
        {"nothing in a tie-break round", GameType::OneVsOne, 15, 5, 4, none, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Has to come before Model, which builds the match from the hub's player data.
        hub.player1.Cups = k.cups;
        SetColoured({});
        auto m = Model(k.type, k.round, k.balls);
        k.before(m->Player(m->PlayerTurnId()));
        // Removes the previous row's drops, which would otherwise be counted with this row's.
        spawner->ClearAllDrops();
        spawner->SpawnDrop(m.get(), 0, false, false);
        EXPECT_EQ(Classes(), k.expected);
        EXPECT_EQ(Holes().size(), Count()) << "two drops share a hole";
        // The hole is drawn at random, so the row can only give the permitted ones. The check
        // needs a single drop, since with more it would not be clear which one is meant.
        if (!k.allowedHoles.empty() && Count() == 1) {
            EXPECT_TRUE(k.allowedHoles.count(*Holes().begin()));
        }
        // Drops may only lie over holes 0 to 4.
        for (int h : Holes()) EXPECT_TRUE(h >= 0 && h < 5);
    }
}

// With holes 0 to 3 coloured the lightning has one place left, hole 4, so its position is certain
// despite the random draw.
TEST_F(DropRulesTest, LightningTakesANeutralHoleAndAFullyColouredLaneLosesThePair) {
    auto m = Model(GameType::OneVsOne, 2, 2);
    PlayerModel& mover = m->Player(m->PlayerTurnId());
    SetColoured({0, 1, 2, 3});
    spawner->SpawnDrop(m.get(), 0, false, false);
    EXPECT_EQ(Shown(), std::vector<std::string>{"RedLightning@4"});

    // Every drop hole coloured: no lightning, and the pair of this turn is used up as well.
    spawner->ClearAllDrops();
    auto full = Model(GameType::OneVsOne, 2, 2);
    SetColoured({0, 1, 2, 3, 4});
    spawner->SpawnDrop(full.get(), 0, false, false);
    PlayerModel& fullMover = full->Player(full->PlayerTurnId());
    EXPECT_TRUE(spawner->DropItems.empty());
    // The lightning that found no hole is not marked as dealt, in contrast to the pair, whose flag
    // is set although nothing was placed.
    EXPECT_FALSE(fullMover.IsLightningSpawned);
    EXPECT_TRUE(fullMover.IsPrizeAndBombSpawned);
    // 5 left in round 2 is the moment when the pair normally comes, so an empty lane here shows
    // that the flag holds it back.
    fullMover.SetBallsLeft(5);
    spawner->SpawnDrop(full.get(), 0, false, false);
    EXPECT_TRUE(spawner->DropItems.empty());
    // The first model, whose lightning did find a hole, has its flag set.
    EXPECT_TRUE(mover.IsLightningSpawned);
}

// A casual turn has 5 throws: 4 left is after the first and 2 left after the third. The rows with
// 3 left and with round 4 show that nothing comes at other moments.
TEST_F(DropRulesTest, CasualRoundsBringThreeOfAKindAndTheBombNeverSharesATube) {
    struct Case {
        int round, balls;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, 4, {"GreenTube", "GreenTube", "GreenTube"}},
        {1, 2, {"Bomb", "PurpleTube", "PurpleTube", "PurpleTube"}},
        {2, 4, {"YellowTube", "YellowTube", "YellowTube"}},
        {2, 2, {"Bomb", "OrangeTube", "OrangeTube", "OrangeTube"}},
        {3, 4, {"BlueLightning", "BlueLightning", "BlueLightning"}},
        {3, 2, {"Bomb", "Bomb", "Bomb"}},
        {1, 3, {}},
        {4, 4, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("round " + std::to_string(k.round) + ", " + std::to_string(k.balls) + " left");
        // The draws differ each time: the bomb's hole is checked over many deals.
        for (int deal = 0; deal < 12; ++deal) {
            spawner->ClearAllDrops();
            auto m = Model(GameType::OneVsOneCasual, k.round, k.balls);
            spawner->SpawnDrop(m.get(), 0, false, false);
            // Stops at the first wrong deal, so one broken rule does not report a failure for each
            // of the 12 repeats.
            ASSERT_EQ(Classes(), k.expected);
            // Three tubes and a bomb must occupy four different holes. One lucky deal could hide
            // an overlap, hence the repeats.
            EXPECT_EQ(Holes().size(), Count());
            for (vq::MatchDrop* d : spawner->DropItems) EXPECT_NE(d->DropType, DropType::BlackBomb);
        }
    }
    // Once per turn, and no lightning with the special charged.
    auto m = Model(GameType::OneVsOneCasual, 1, 4);
    spawner->ClearAllDrops();
    spawner->SpawnDrop(m.get(), 0, false, false);
    // Clears the lane but keeps the model, so only the flags in the player model can prevent the
    // second deal.
    spawner->ClearAllDrops();
    spawner->SpawnDrop(m.get(), 0, false, false);
    EXPECT_EQ(Count(), 0u);
    auto charged = Model(GameType::OneVsOneCasual, 3, 4);
    charged->Player(charged->PlayerTurnId()).IsSpecialMagicActive = true;
    spawner->SpawnDrop(charged.get(), 0, false, false);
    EXPECT_EQ(Count(), 0u);
}

// The badges take sign and value from the holes. The second argument of SpawnDrop is the prize's
// hole, the third asks for badges and the fourth for a prize.
TEST_F(DropRulesTest, BlitzPrizesAndBadgesFollowTheHoles) {
    auto m = Model(GameType::Blitz, 1, 10);
    const std::pair<bool, int> deal[] = {{false, 4}, {true, 7}, {false, 10}};
    for (int i = 0; i < 3; ++i) {
        // The three deals go to holes 1, 3 and 4: x4 on hole 1, -x7 on hole 3 and x10 on hole 4.
        vq::Hole* h = holes[static_cast<std::size_t>(i == 0 ? 1 : i == 1 ? 3 : 4)];
        h->IsNegative = deal[i].first;
        h->Multiplier = deal[i].second;
    }
    spawner->SpawnDrop(m.get(), 0, true, true);
    // Either kind of prize may be drawn, so only their sum is fixed.
    EXPECT_EQ(HolesOf(DropType::PrizeX2).size() + HolesOf(DropType::PrizeExtraBall).size(), 1u);
    EXPECT_EQ(spawner->DropItems.front()->HoleId, 0);
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 4u);
    // The list is in text order: "-" comes before letters, and "x10" before "x4" because 1 sorts
    // before 4. Position 1 is the prize, whose name depends on the draw, so it is left out.
    EXPECT_EQ(shown[0], "-x7@3");
    EXPECT_EQ(shown[2], "x10@4");
    EXPECT_EQ(shown[3], "x4@1");

    // A new deal replaces every badge (the view deals the holes anew; here the test does).
    const auto before = Items();
    holes[1]->Multiplier = 5;
    // Asks for badges without a prize: the three old badges go, and of the four earlier items only
    // the prize survives.
    spawner->SpawnDrop(m.get(), 1, true, false);
    Frames(1);
    EXPECT_EQ(spawner->Multipliers.size(), 3u);
    EXPECT_EQ(Alive(before), 1) << "only the prize is left of the first deal";
    // The badges are created in hole order, 1, 3, 4, so the first is the one that now shows 5 and
    // the last lies over hole 4.
    EXPECT_EQ(spawner->Multipliers.back()->HoleId, 4);
    EXPECT_EQ(spawner->Multipliers.front()->Multiplier, 5);
}

// Two conditions must hold together, round 4 and the active drop phase. The first deal lacks the
// phase and the last one has the phase but is in round 3, and both stay empty.
TEST_F(DropRulesTest, BattleRoyaleRedealsBombsAndABadgeOnlyInTheDropPhase) {
    auto m = Model(GameType::BattleRoyale, 4, 7);
    spawner->SpawnDrop(m.get(), 0, false, false);
    EXPECT_EQ(Count(), 0u) << "outside the drop phase";
    m->IsBattleRoyaleDropActive = true;
    // Each ball brings a complete new set in place of the old one: three red bombs and one x5
    // badge on four different holes. Nothing is carried over from the deal before.
    for (int ball = 0; ball < 5; ++ball) {
        const auto before = Items();
        spawner->SpawnDrop(m.get(), 0, false, false);
        Frames(1);
        EXPECT_EQ(Alive(before), 0);
        EXPECT_EQ(Classes(), (std::vector<std::string>{"Bomb", "Bomb", "Bomb", "x5"}));
        EXPECT_EQ(HolesOf(DropType::RedBomb).size(), 3u);
        EXPECT_EQ(Holes().size(), 4u);
    }
    auto third = Model(GameType::BattleRoyale, 3, 7);
    third->IsBattleRoyaleDropActive = true;
    spawner->ClearAllDrops();
    spawner->SpawnDrop(third.get(), 0, false, false);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(DropRulesTest, TubeEffectsPlaceTheirBadgesAndPrizes) {
    auto m = Model(GameType::OneVsOne, 1, 5);
    // This deal adds no drops of its own, as the exact list after the purple tube shows.
    spawner->SpawnDrop(m.get(), 0, false, false);
    spawner->SpawnPurpleTubeDrop();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x3@1", "x3@3", "x3@4"}));
    // The purple badges lie over holes 3 and 4 too, where the orange ones go next, so they are
    // cleared to let the second list show the orange ones alone.
    spawner->ClearMultipliers();
    spawner->SpawnOrangeTubeDrop();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x5@3", "x5@4"}));
    spawner->ClearAllDrops();
    spawner->SpawnYellowTubeDrop();
    EXPECT_EQ(Holes(), (std::set<int>{1, 3, 4}));
    EXPECT_EQ(Classes(), (std::vector<std::string>{"Prize", "Prize", "Prize"}));
    // Not a friend match: nothing is sent.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DropRulesTest, EachKindIsDressedWithItsOwnPicture) {
    // Gives an empty string for a renderer that is missing, switched off or without a sprite, so
    // the table can write "nothing to see" as "".
    auto shown = [](const engine::Ref<engine::SpriteRenderer>& r) {
        return r && r->gameObject()->activeSelf() && r->sprite() ? r->sprite()->name() : std::string();
    };
    struct Case {
        DropType type;
        bool negative;
        int multiplier;
        std::string badge, lightning, tube;
    };
    // Each row fills one of the three picture columns, and the other two must stay empty: a drop
    // may not show a second picture. A badge's picture carries its sign, as in "-x7" and "+x3".
    const Case cases[] = {
        {DropType::RedBomb, false, 0, "drop0", "", ""},     {DropType::PrizeX2, false, 0, "drop2", "", ""},
        {DropType::BlueLightning, false, 0, "", "drop5", ""}, {DropType::YellowTube, false, 0, "", "", "tube2"},
        {DropType::Multiplier, true, 7, "-x7", "", ""},      {DropType::Multiplier, false, 3, "+x3", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(dropstest::Name(k.type) + std::to_string(k.multiplier));
        vq::DropItem* item = spawner->Place(k.type, 2, k.negative, k.multiplier);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(shown(item->PrizeAndBombs), k.badge);
        EXPECT_EQ(shown(item->LightningImage), k.lightning);
        const bool tube = !k.tube.empty();
        // The tube's picture sits under a parent object that is switched on for tubes only, so the
        // sprite is read just in that case.
        EXPECT_EQ(item->ChemicalTubesParent->activeSelf(), tube);
        if (tube) {
            EXPECT_EQ(item->ChemicalTubesImage->sprite()->name(), k.tube);
        }
    }
    // A multiplier value past the badge pictures shows no picture rather than reading past them.
    vq::DropItem* odd = spawner->Place(DropType::Multiplier, 1, false, 99);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->PrizeAndBombs->sprite(), nullptr);
}

// First the fall is measured, 2.4 units down after 0.6 s, then the bobbing from its highest and
// lowest points.
TEST_F(DropRulesTest, ADropFallsInOverItsHoleThenBobs) {
    vq::DropItem* item = spawner->Place(DropType::RedBomb, 3);
    ASSERT_NE(item, nullptr);
    // A reference that turns false if the drop is destroyed while time runs, so the checks after
    // the wait do not use a dead object.
    engine::Ref<vq::DropItem> ref(item);
    const float start = item->transform()->position().y;
    EXPECT_FLOAT_EQ(start, dropstest::kStartHeight);
    RunSeconds(0.6);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(item->transform()->position().y, start - 2.4f, 0.05f);
    // Starting values far outside the range, so the first frame replaces both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        low = std::min(low, item->transform()->position().y);
        high = std::max(high, item->transform()->position().y);
    }
    // This is the whole way from lowest to highest point, so the drop moves about 0.15 to either
    // side of its middle.
    EXPECT_NEAR(high - low, 0.3f, 0.05f);
    // The movement is purely vertical: x must still be exactly that of the start point over hole
    // 3.
    EXPECT_EQ(item->transform()->position().x, spawner->StartPoint(3)->x);
}

}  // namespace
