#include <gtest/gtest.h>

#include <set>

#include "DropsFixture.h"

namespace {

using vq::DropType;
using vq::GameType;

class PickUpTest : public dropstest::DropsTest {
protected:
    void SetUp() override { StartDropMatch(GameType::LocalGame); }
};

// Every kind on hole 1 (50 points), taken by the mover's ball: what it does to the score and the side, the text
// it shows, its pick-up effect, and that it goes 2 s later (badges stay).
TEST_F(PickUpTest, EachKindTakenByABall) {
    struct Case {
        DropType type;
        int multiplier;
        int scoreBefore, scoreAfter;
        const char* text;
        const char* sound;
        bool stays;
    };
    const Case cases[] = {
        {DropType::RedBomb, 0, 100, 50, "-50", "Bomb", false},
        {DropType::BlackBomb, 0, 100, 100, "0", "Bomb", false},
        {DropType::PrizeX2, 0, 100, 200, "x2", "DoublePoints", false},
        {DropType::PrizeExtraBall, 0, 100, 150, "+1 THROW", "ExtraBall", false},
        {DropType::RedLightning, 0, 0, 50, "", "Lightning", false},
        {DropType::BlueLightning, 0, 0, 50, "", "Lightning", false},
        {DropType::GreenTube, 0, 0, 50, "", "GreenTube", false},
        {DropType::PurpleTube, 0, 0, 50, "", "PurpleTube", false},
        {DropType::Multiplier, 3, 0, 150, "", "Present", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(dropstest::Name(k.type));
        StartDropMatch(GameType::LocalGame);
        vq::PlayerModel& mover = side(model().PlayerTurnId());
        mover.SetScore(k.scoreBefore);
        vq::DropItem* item = spawner->Place(k.type, 1, false, k.multiplier);
        ASSERT_NE(item, nullptr);
        engine::Ref<vq::DropItem> ref(item);
        const int ballsBefore = mover.BallsLeft();
        services.sounds.clear();

        PlayBall(1);
        Frames(1);

        EXPECT_EQ(mover.Score(), k.scoreAfter);
        EXPECT_GE(services.Count(k.sound), 1);
        ASSERT_TRUE(ref);
        EXPECT_EQ(item->IsTaken(), !k.stays);
        if (k.stays) {
            EXPECT_EQ(spawner->Multipliers.size(), 1u);
            continue;
        }
        EXPECT_EQ(std::count(spawner->DropItems.begin(), spawner->DropItems.end(), item), 0);
        EXPECT_EQ(item->Text->text(), k.text);
        EXPECT_TRUE(item->Text->gameObject()->activeSelf());
        EXPECT_EQ(item->Effects[static_cast<std::size_t>(k.type)]->plays(), 1);
        switch (k.type) {
            case DropType::PrizeExtraBall: EXPECT_EQ(mover.BallsLeft(), ballsBefore); break;
            case DropType::RedLightning: EXPECT_EQ(mover.AttackPoints(), mover.Player->AttackMagicLimit); break;
            case DropType::BlueLightning: EXPECT_EQ(mover.SpecialPoints(), mover.Player->SpecialMagicLimit); break;
            case DropType::GreenTube: EXPECT_TRUE(model().IsGreenTubeActive); break;
            case DropType::PurpleTube:
                // Armed by the hit, in force at once for the next throw: its x3 badges are out.
                EXPECT_TRUE(model().IsPurpleTubeEffectActivated);
                EXPECT_EQ(Shown(), (std::vector<std::string>{"x3@1", "x3@3", "x3@4"}));
                break;
            default: break;
        }
        RunSeconds(1.5);
        EXPECT_TRUE(ref) << "the pick-up still shows";
        RunSeconds(0.7);
        EXPECT_FALSE(ref) << "gone 2 s after the pick-up";
    }
}

TEST_F(PickUpTest, UntakenDropsGoWithTheirThrowAndAllGoAtTheEnd) {
    vq::DropItem* missed = spawner->Place(DropType::PrizeX2, 2);
    ASSERT_NE(missed, nullptr);
    engine::Ref<vq::DropItem> ref(missed);
    PlayBall(4);
    Frames(1);
    EXPECT_FALSE(ref) << "cleared when the next throw's drops were placed";
    EXPECT_EQ(missed == nullptr, false);

    // A badge and a drop still on the lane when the match ends.
    spawner->Place(DropType::Multiplier, 3, false, 5);
    spawner->Place(DropType::RedBomb, 0);
    const auto items = Items();
    ASSERT_EQ(Alive(items), 2);
    for (auto& r : items) EXPECT_EQ(r->Effects[0]->plays(), 0);
    model().IsGameFinished = true;
    c->StartCoroutine(c->SetWinner(false));
    Frames(1);
    EXPECT_EQ(Alive(items), 0);
    EXPECT_TRUE(spawner->DropItems.empty());
    EXPECT_TRUE(spawner->Multipliers.empty());
}

TEST_F(PickUpTest, ADropDestroyedByTheSceneLeavesNoDanglingEntry) {
    vq::DropItem* item = spawner->Place(DropType::RedBomb, 0);
    ASSERT_NE(item, nullptr);
    engine::Object::Destroy(item->gameObject());
    Frames(1);
    EXPECT_TRUE(spawner->DropItems.empty());
    PlayBall(0);  // scoring walks the list: nothing of the gone drop is left in it
    EXPECT_EQ(side(0).Score(), 100);
}

// The yellow tube through the turn machine of a 1v1 with 15 cups: placed after the first throw of round 1,
// taken by the second, three prizes over holes 1, 3 and 4 for the third, gone after it.
TEST_F(PickUpTest, YellowTubeThroughTheTurnMachine) {
    StartDropMatch(GameType::OneVsOne, 15);
    const int mover = model().PlayerTurnId();
    ASSERT_EQ(side(mover).BallsLeft(), 7);
    PlayBall(6);
    ASSERT_EQ(HolesOf(DropType::YellowTube).size(), 1u);
    const int tubeHole = HolesOf(DropType::YellowTube)[0];
    PlayBall(tubeHole);
    EXPECT_TRUE(model().IsYellowTubeActive);
    EXPECT_TRUE(model().IsYellowTubeEffectActivated);
    EXPECT_EQ(HolesOf(DropType::PrizeX2).size() + HolesOf(DropType::PrizeExtraBall).size(), 3u);
    std::set<int> prizeHoles;
    for (vq::MatchDrop* d : spawner->DropItems) prizeHoles.insert(d->HoleId);
    EXPECT_EQ(prizeHoles, (std::set<int>{1, 3, 4}));
    PlayBall(6);
    EXPECT_FALSE(model().IsYellowTubeActive);
    EXPECT_TRUE(spawner->DropItems.empty());
}

TEST_F(PickUpTest, FourteenCupsNeverBringATube) {
    StartDropMatch(GameType::OneVsOne, 14);
    for (int i = 0; i < 7 && !model().IsGameFinished; ++i) {
        if (side(model().PlayerTurnId()).BallsLeft() <= 0) break;
        PlayBall(6);
        for (vq::MatchDrop* d : spawner->DropItems)
            EXPECT_FALSE(d->DropType >= DropType::GreenTube && d->DropType <= DropType::OrangeTube);
    }
}

}  // namespace
