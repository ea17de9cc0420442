// The friend's "magic" on two devices, each on an engine of its own: the host fires its falling balls and the
// message it sends drops the same balls from the same points on the guest's device.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/records/DataAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "match/hub/LocalMatchHub.h"
#include "match/magic/MagicRules.h"
#include "match_view/game/GameViewBuilder.h"
#include "match_view/magic/GameViewMagicBuilder.h"
#include "scenes/game/GameScene.h"
#include "services/realtime/MagicMessage.h"

namespace {

/// The friend's device as far as this one hears it: "ready" at once, every message sent kept.
class LinkServices : public vq::MatchServices {
public:
    void SendMessage(const vq::Message& m) override { sent.push_back(m.ToJson()); }
    bool IsOpponentReady() override { return true; }
    std::vector<nlohmann::json> sent;
};

/// One device of a friend match on the authored lane with its match screen and magics, on its own engine;
/// both players play the first character (whose special magic drops balls from the scene's start points).
struct Device {
    explicit Device(bool host, int seed) : eng(Options(seed)) {
        const vq::Character elephant = vq::DataAssets::LoadCharacters().at(0);
        hub.player1.ApplyCharacter(elephant);
        hub.player2.ApplyCharacter(elephant);
        hub.player1.Name = host ? "Host" : "Guest";
        hub.player2.Name = host ? "Guest" : "Host";
        hub.friendOpponentId = host ? 1 : 0;
        hub.gameType = vq::GameType::FriendGame;
        vq::scenes::GameSceneSetup setup;
        setup.hub = &hub;
        setup.services = &link;
        setup.makeView = vq::GameViewMaker({&hub, &link, std::make_shared<vq::EmoteConfig>(), nullptr});
        setup.configure = [this](vq::GameController& c) {
            rules = vq::AddMatchMagics(c, &link);
            controller = &c;
        };
        vq::scenes::RegisterGameScene(setup);
        engine::SceneManager::RegisterScene("Menu", [] {});
        eng.LoadSceneNow(vq::scenes::GameSceneName);
        eng.RunUntil([this] { return controller->gameModel && !controller->isWaitState; }, 20, kFrame);
    }
    ~Device() { eng.Shutdown(); }
    static engine::EngineOptions Options(int seed) {
        engine::EngineOptions o;
        o.seed = static_cast<std::uint32_t>(seed);
        return o;
    }
    /// Where the extra balls in play are now.
    std::vector<engine::Vector3> Balls() const {
        std::vector<engine::Vector3> out;
        for (auto& b : controller->balls)
            if (b) out.push_back(b->transform()->position());
        return out;
    }
    void Run(double seconds) { eng.RunFor(seconds, kFrame); }

    static constexpr float kFrame = 1.0f / 60;
    vq::LocalMatchHub hub;
    LinkServices link;
    engine::Engine eng;
    vq::GameController* controller = nullptr;
    vq::MagicRules* rules = nullptr;
};

TEST(FriendMagicTest, TheFriendsMagicMessageReplaysTheSameBallsOnTheOtherDevice) {
    engine::Debug::SetStderrEnabled(false);
    nlohmann::json sent;
    std::vector<engine::Vector3> chosen;
    std::size_t made = 0;
    {
        // The host fires its falling balls on its first turn.
        Device host(true, 7);
        ASSERT_NE(host.controller->gameModel, nullptr);
        ASSERT_FALSE(host.controller->isWaitState) << "the match starts with both sides ready";
        ASSERT_EQ(host.controller->gameModel->PlayerTurnId(), 0);
        host.controller->TESTADDSPECIALPOINTS();
        host.rules->OnActivateSpecialMagicClick(0);
        for (auto& m : host.link.sent)
            if (m.value("name", "") == "magic") sent = m;
        ASSERT_FALSE(sent.is_null()) << "the magic crosses to the friend";
        chosen = host.controller->fallingBallsStartPos;
        host.Run(1.75);
        made = host.Balls().size();
        ASSERT_GE(made, 5u);
        EXPECT_EQ(made, chosen.size());
    }
    {
        // The guest's device hears it on the host's turn and drops the same balls from the same points.
        Device guest(false, 8);
        ASSERT_NE(guest.controller->gameModel, nullptr);
        ASSERT_EQ(guest.controller->gameModel->PlayerTurnId(), 1);
        std::string error;
        std::optional<vq::MagicMessage> message = vq::Message::Read<vq::MagicMessage>(sent, error);
        ASSERT_TRUE(message) << error;
        guest.link.Friend().Magic.Invoke(*message);
        guest.Run(1.75);
        const std::vector<engine::Vector3> at = guest.Balls();
        ASSERT_EQ(at.size(), made);
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i].x, chosen[i].x, 0.02f) << i;
            EXPECT_NEAR(at[i].z, chosen[i].z, 0.05f) << i;
        }
        EXPECT_TRUE(guest.link.sent.end() ==
                    std::find_if(guest.link.sent.begin(), guest.link.sent.end(),
                                 [](const nlohmann::json& m) { return m.value("name", "") == "magic"; }))
            << "a replayed magic is not sent back";
    }
    engine::Debug::SetStderrEnabled(true);
}

}  // namespace
