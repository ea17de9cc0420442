// A friend match on two engines, one after the other: the host's match places its drops and sends them; the
// guest's match hears the same throws and the host's "spawnDrop" messages and shows the same drops at the same
// places, although the host's drops come before the guest's run of the same ball has ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DropsFixture.h"
#include "match/controller/modes/FriendMode.h"
#include "services/realtime/ShootMessage.h"
#include "services/realtime/SpawnDropMessage.h"

namespace {

using vq::GameType;

struct Placed {
    int type, hole;
    /// Across and along the lane (the height follows the drop's fall).
    float x, z;
    bool operator==(const Placed&) const = default;
};

class FriendReplayTest : public dropstest::DropsTest {
protected:
    std::vector<Placed> Drops() const {
        std::vector<Placed> out;
        for (vq::MatchDrop* d : spawner->DropItems) {
            auto* item = dynamic_cast<vq::DropItem*>(d);
            if (!item) continue;
            const engine::Vector3 at = item->transform()->position();
            out.push_back({static_cast<int>(d->DropType), d->HoleId, at.x, at.z});
        }
        return out;
    }
    /// The templates and the scene of this fixture on the engine now running.
    void RegisterOnCurrentEngine() {
        for (const char* key : {"TestBall", "TestPremium", "TestViper", "TestMirage"})
            engine::Templates::Register(key, [key] { return MakeBall(key, "Ball"); });
        engine::Templates::Register(dropstest::kTemplate, [] { return dropstest::MakeDrop(); });
        engine::SceneManager::RegisterScene("DropMatch", [this] {
            Build();
            AddSpawner();
        });
        engine::SceneManager::RegisterScene("Menu", [] {});
    }
};

TEST_F(FriendReplayTest, TheGuestShowsTheHostsDropsWhereTheHostPlacedThem) {
    // The host's engine: three throws of its first turn; the third leaves 4 and brings the prize and the bomb.
    hub.friendOpponentId = 1;
    services.opponentReady = true;
    StartDropMatch(GameType::FriendGame);
    ASSERT_TRUE(side(0).IsHost);
    ASSERT_EQ(model().PlayerTurnId(), 0);
    for (int i = 0; i < 3; ++i) PlayBall(6);
    const std::vector<Placed> hostDrops = Drops();
    ASSERT_EQ(hostDrops.size(), 2u);
    std::vector<nlohmann::json> sent;
    for (const auto& m : services.messages) {
        const std::string name = m.value("name", "");
        if (name == "shoot" || name == "spawnDrop") sent.push_back(m);
    }
    ASSERT_EQ(sent.size(), 5u) << "three throws and two drops";
    eng.Shutdown();

    // The guest's engine hears them in the order the host sent them: the drops before its own run of the third
    // ball has ended.
    services.messages.clear();
    auto guestEngine = std::make_unique<engine::Engine>(Seeded());
    engine::Engine& g = *guestEngine;
    RegisterOnCurrentEngine();
    hub.friendOpponentId = 0;
    g.LoadSceneNow("DropMatch");
    g.Step(kFrame);
    g.RunFor(1.2, kFrame);
    ASSERT_FALSE(side(0).IsHost);
    ASSERT_EQ(model().PlayerTurnId(), 1) << "the host moves first";
    vq::FriendMessages& in = services.Friend();
    auto endBall = [&] {
        ASSERT_TRUE(c->ball && c->ball->IsMoving);
        c->BallCatched(6, c->ball.get());
    };
    for (const nlohmann::json& m : sent) {
        if (m["name"] == "shoot") {
            if (c->ball && c->ball->IsMoving) endBall();
            in.Shoot(vq::ShootMessage(m["id"].get<int>(), m["showTrail"].get<bool>(),
                                      {m["x"].get<float>(), m["y"].get<float>(), m["z"].get<float>()}));
            ASSERT_TRUE(g.RunUntil([&] { return c->ball && c->ball->IsMoving; }, 2.0, kFrame)) << "the friend's throw";
        } else {
            in.SpawnDrop(vq::SpawnDropMessage(m["dropType"].get<int>(), m["holeId"].get<int>(),
                                              {m["x"].get<float>(), m["y"].get<float>(), m["z"].get<float>()}));
        }
    }
    endBall();
    g.Step(kFrame);
    EXPECT_EQ(Drops(), hostDrops);
    const std::vector<std::string> names = services.MessageNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "spawnDrop"), 0) << "the guest sends no drops";
    // The guest's next ball clears them as the host's does.
    in.Shoot(vq::ShootMessage(1, false, {0, 0, 1}));
    ASSERT_TRUE(g.RunUntil([&] { return c->ball && c->ball->IsMoving; }, 2.0, kFrame));
    endBall();
    g.Step(kFrame);
    EXPECT_TRUE(spawner->DropItems.empty());
    g.Shutdown();
}

}  // namespace
