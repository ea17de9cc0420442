#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DropsFixture.h"
#include "services/realtime/SpawnDropMessage.h"

namespace {

using vq::DropType;
using vq::GameType;

class FriendDropsTest : public dropstest::DropsTest {
protected:
    void SetUp() override { StartDropMatch(GameType::LocalGame); }

    std::unique_ptr<vq::GameModel> Friend(bool host, int round, int balls) {
        auto m = std::make_unique<vq::GameModel>(GameType::FriendGame, hub);
        m->Player(0).IsHost = host;
        m->Player(1).IsHost = !host;
        m->SetRound(round);
        m->Player(m->PlayerTurnId()).SetBallsLeft(balls);
        return m;
    }
    std::vector<nlohmann::json> Sent() const {
        std::vector<nlohmann::json> out;
        for (const auto& m : services.messages)
            if (m.value("name", "") == "spawnDrop") out.push_back(m);
        return out;
    }
};

TEST_F(FriendDropsTest, TheHostPlacesAndSendsEachDropTheGuestPlacesNothingItself) {
    auto host = Friend(true, 1, 4);
    spawner->SpawnDrop(host.get(), 0, false, false);
    ASSERT_EQ(spawner->DropItems.size(), 2u);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const vq::MatchDrop* d = spawner->DropItems[i];
        EXPECT_EQ(sent[i].value("dropType", -1), static_cast<int>(d->DropType));
        EXPECT_EQ(sent[i].value("holeId", -1), d->HoleId);
        EXPECT_FLOAT_EQ(sent[i].value("x", 0.0f), spawner->StartPoint(d->HoleId)->x);
        EXPECT_FLOAT_EQ(sent[i].value("y", 0.0f), dropstest::kStartHeight);
    }
    // The tubes' effects: the badges go as one set each, the yellow tube's prizes one by one.
    services.messages.clear();
    spawner->SpawnPurpleTubeDrop();
    spawner->SpawnOrangeTubeDrop();
    spawner->SpawnYellowTubeDrop();
    const auto effects = Sent();
    ASSERT_EQ(effects.size(), 5u);
    EXPECT_EQ(effects[0].value("dropType", -1), 10);
    EXPECT_EQ(effects[0].value("holeId", -1), 3);
    EXPECT_EQ(effects[1].value("holeId", -1), 5);
    for (std::size_t i = 2; i < 5; ++i) EXPECT_LT(effects[i].value("dropType", -1), 4);

    spawner->ClearAllDrops();
    services.messages.clear();
    auto guest = Friend(false, 1, 4);
    spawner->SpawnDrop(guest.get(), 0, false, false);
    spawner->SpawnPurpleTubeDrop();
    spawner->SpawnYellowTubeDrop();
    spawner->SpawnOrangeTubeDrop();
    EXPECT_TRUE(spawner->DropItems.empty());
    EXPECT_TRUE(spawner->Multipliers.empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FriendDropsTest, TheGuestRebuildsTheHostsDropsAndRefusesWhatNoHostSends) {
    auto guest = Friend(false, 1, 4);
    spawner->SpawnDrop(guest.get(), 0, false, false);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    auto at = [&](int hole) { return *spawner->StartPoint(hole); };
    struct Case {
        const char* name;
        vq::SpawnDropMessage message;
        std::vector<std::string> placed;
    };
    const Case cases[] = {
        {"a prize", vq::SpawnDropMessage(2, 3, at(3)), {"PrizeX2@3"}},
        {"a tube", vq::SpawnDropMessage(7, 0, at(0)), {"PurpleTube@0"}},
        {"a x3 set", vq::SpawnDropMessage(10, 3, {}), {"x3@1", "x3@3", "x3@4"}},
        {"a x5 set", vq::SpawnDropMessage(10, 5, {}), {"x5@3", "x5@4"}},
        {"a type past the table", vq::SpawnDropMessage(11, 1, at(1)), {}},
        {"a negative type", vq::SpawnDropMessage(-1, 1, at(1)), {}},
        {"a multiplier that is not 3 or 5", vq::SpawnDropMessage(10, 7, {}), {}},
        {"a hole past the drop holes", vq::SpawnDropMessage(0, 5, at(4)), {}},
        {"a negative hole", vq::SpawnDropMessage(0, -1, at(0)), {}},
        {"a position that is not a number", vq::SpawnDropMessage(0, 2, {nan, 0, 0}), {}},
        {"an infinite position", vq::SpawnDropMessage(0, 2, {0, inf, 0}), {}},
        {"a position far from its hole", vq::SpawnDropMessage(0, 2, at(2) + engine::Vector3(0, 0, 40)), {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        spawner->ClearAllDrops();
        log.Clear();
        spawner->OnSpawnDrop(k.message);
        EXPECT_EQ(Shown(), k.placed);
        if (k.placed.empty()) {
            EXPECT_TRUE(log.Contains("was not placed")) << "refused drops are logged";
        } else {
            EXPECT_FALSE(log.Contains("was not placed"));
        }
    }
    // A drop from the host takes the host's position.
    spawner->ClearAllDrops();
    spawner->OnSpawnDrop(vq::SpawnDropMessage(0, 1, at(1) + engine::Vector3(0.1f, 0, 0)));
    ASSERT_EQ(spawner->DropItems.size(), 1u);
    auto* item = dynamic_cast<vq::DropItem*>(spawner->DropItems[0]);
    EXPECT_NEAR(item->transform()->position().x, at(1).x + 0.1f, 1e-5f);
}

// The host sends a drop when its own run of a ball ends; here the same ball may still be rolling. Such a drop is
// for the next throw: the clearing at this ball's end keeps it, and the next ball's end clears it.
TEST_F(FriendDropsTest, TheGuestKeepsAHostDropThatArrivesBeforeItsBallEnds) {
    auto guest = Friend(false, 1, 7);
    spawner->SpawnDrop(guest.get(), 0, false, false);
    vq::PlayerModel& mover = guest->Player(guest->PlayerTurnId());
    auto at = [&](int hole) { return *spawner->StartPoint(hole); };

    // A drop of the last throw, then the next throw goes (one ball fewer) and the host's new drop comes early.
    spawner->OnSpawnDrop(vq::SpawnDropMessage(0, 1, at(1)));
    mover.SetBallsLeft(6);
    spawner->OnSpawnDrop(vq::SpawnDropMessage(2, 4, at(4)));
    spawner->ClearDrops();  // this device's run of the ball ends
    Frames(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"PrizeX2@4"});
    mover.SetBallsLeft(5);
    spawner->ClearDrops();
    Frames(1);
    EXPECT_TRUE(spawner->DropItems.empty());

    // On the host every drop goes with the clearing, as before.
    auto host = Friend(true, 1, 7);
    spawner->SpawnDrop(host.get(), 0, false, false);
    spawner->Place(vq::DropType::RedBomb, 2);
    spawner->ClearDrops();
    EXPECT_TRUE(spawner->DropItems.empty());
}

}  // namespace
