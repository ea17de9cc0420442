/*
 * Runs whole 1v1 matches through the real game scene and checks how they end. Match starts an
 * engine from a seed, registers the scenes and loads the boot scene, which builds the audio
 * services. Play then loads the game scene and steps the engine until the view's result callback
 * has raised a counter. After that the tests read the model and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/AudioServices.h"
#include "match/bot/ComputerOpponent.h"
#include "match/hub/LocalMatchHub.h"
#include "match_view/game/GameViewBuilder.h"
#include "scenes/game/GameScene.h"

namespace {

using vq::GameType;

/// One match on the authored lane with the match screen, the game's sounds on the recording backend and
/// the computer opponent, on the virtual clock.
struct Match {
    explicit Match(int seed, bool bothSides = false) : eng(Options(seed)) {
        hub.player1.Name = "Ana";
        hub.player2.Name = "Bot";
        hub.player1.GamesPlayed = 20;
        for (vq::Player* p : {&hub.player1, &hub.player2}) {
            p->AttackMagicLimit = 200;
            p->CommonSpecialMagicLimit = 150;
            p->BlitzSpecialMagicLimit = 120;
        }
        vq::AudioServices::RegisterSourceTemplate();
        engine::SceneManager::RegisterScene("Boot", [] { vq::AudioServices::Build(); });
        engine::SceneManager::RegisterScene("Menu", [] {});
        vq::scenes::GameSceneSetup setup;
        setup.hub = &hub;
        setup.makeView = vq::GameViewMaker({&hub, nullptr, emotes(), nullptr});
        // The lambda outlives this constructor, so it copies bothSides and keeps a pointer to this
        // Match, which must therefore stay at its address. It reads strengths only when it runs,
        // which lets a test set them between construction and Play.
        setup.configure = [this, bothSides](vq::GameController& c) {
            // With a view of another type the cast gives null, results stays 0 and Play can only
            // time out.
            if (auto* view = dynamic_cast<vq::GameView*>(c.GameView))
                view->onBeginResultSequence = [this] { ++results; };
            bot = vq::AddComputerOpponent(c);
            bot->PlaysBothSides = bothSides;
            if (strengths) bot->SideStrengths = {(*strengths)[0], (*strengths)[1]};
            controller = &c;
        };
        vq::scenes::RegisterGameScene(setup);
        eng.LoadSceneNow("Boot");
        eng.Step(1.0f / 60);
    }
    // Shutting down here, before any member is destroyed, keeps the scene's callbacks from
    // reaching results or strengths after they are gone.
    ~Match() { eng.Shutdown(); }

    static engine::EngineOptions Options(int seed) {
        engine::EngineOptions o;
        o.seed = static_cast<std::uint32_t>(seed);
        return o;
    }
    static std::shared_ptr<vq::EmoteConfig> emotes() {
        auto c = std::make_shared<vq::EmoteConfig>();
        for (int i = 0; i < 33; ++i) c->Emotes.emplace_back(vq::EmoteSO::Data{.id = i, .isFree = false, .coinsPrice = 0, .emoteImg = ""});
        return c;
    }

    /// Plays until the result sequence begins; false when it does not within `maxSeconds` of game time.
    bool Play(GameType type, double maxSeconds = 1500) {
        // The counter is not reset, so a second Play on the same Match would find it above zero
        // already; use one Match per match played. The default limit allows 1500 * 30 = 45,000
        // steps.
        hub.gameType = type;
        engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
        return eng.RunUntil([this] { return results > 0; }, maxSeconds, 1.0f / 30);
    }
    // Valid only once the scene has been configured, because controller is null until then.
    vq::GameModel& model() { return *controller->gameModel; }
    engine::RecordingAudioBackend& recorder() {
        return *engine::AudioSystem::Current()->backendAs<engine::RecordingAudioBackend>();
    }
    int Played(const std::string& clip) { return static_cast<int>(recorder().Of(engine::AudioRecordKind::Play, clip).size()); }

    // Declaration order matters: log and hub are built before eng and destroyed after it, and the
    // scene setup holds a pointer to hub.
    engine::LogCapture log;
    vq::LocalMatchHub hub;
    engine::Engine eng;
    vq::GameController* controller = nullptr;
    vq::ComputerOpponent* bot = nullptr;
    int results = 0;
    /// Strengths of the two sides in place of the match's.
    std::optional<std::array<vq::ComputerOpponent::SideStrength, 2>> strengths;
};

class HeadlessMatchTest : public ::testing::Test {
protected:
    // The switch is global, so the destructor turns it back on for the tests that follow in the
    // same process.
    HeadlessMatchTest() { engine::Debug::SetStderrEnabled(false); }
    ~HeadlessMatchTest() override { engine::Debug::SetStderrEnabled(true); }
};

TEST_F(HeadlessMatchTest, A1v1AgainstTheComputerPlaysFromTheIntroToTheResult) {
    Match m(5);
    // A failed ASSERT leaves the test here, before model() can dereference a controller that was
    // never set.
    ASSERT_TRUE(m.Play(GameType::OneVsOne));
    vq::GameModel& g = m.model();
    EXPECT_TRUE(g.IsGameFinished);
    EXPECT_GE(g.Round(), 4);
    EXPECT_NE(g.Player(0).IsWin, g.Player(1).IsWin);
    EXPECT_GT(g.Player(1).Score(), 0) << "the computer scores";
    EXPECT_FALSE(g.Player(1).ThrowHistory.empty());
    EXPECT_GE(m.Played("Round1"), 1);
    EXPECT_GE(m.Played("Round4"), 1);
    EXPECT_GE(m.Played("OponnentsTurn"), 1);
    EXPECT_EQ(m.results, 1);
}

TEST_F(HeadlessMatchTest, OneSeedPlaysTheSameMatch) {
    auto play = [](int seed) {
        Match m(seed, true);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void and this
        // lambda returns a value.
        EXPECT_TRUE(m.Play(GameType::OneVsOne));
        vq::GameModel& g = m.model();
        return std::make_pair(std::make_pair(g.Player(0).Score(), g.Player(1).Score()),
                              std::make_pair(g.Player(0).ThrowHistory, g.Player(1).ThrowHistory));
    };
    const auto first = play(11);
    EXPECT_EQ(play(11), first);
    // Two matches without throws would also compare equal, so the history must hold something.
    EXPECT_FALSE(first.second.first.empty());
}

TEST_F(HeadlessMatchTest, AStrongerComputerBeatsAWeakerOneOnTheAuthoredLane) {
    using S = vq::ComputerOpponent::Strength;
    struct Case {
        S weaker, stronger;
        int seed;
        int strongSide;
    };
    const Case cases[] = {{S::Weak, S::Strong, 3, 1}, {S::Normal, S::SuperStrong, 4, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.seed);
        Match m(k.seed, true);
        const int strongSide = k.strongSide;
        vq::ComputerOpponent::SideStrength weak{k.weaker, 500}, strong{k.stronger, 0};
        // The array index is the side. The first case has strongSide 1 and gives {weak, strong},
        // the second has 0 and gives {strong, weak}.
        m.strengths = strongSide == 0 ? std::array{strong, weak} : std::array{weak, strong};
        ASSERT_TRUE(m.Play(GameType::OneVsOne));
        EXPECT_TRUE(m.model().Player(strongSide).IsWin);
        // The lead must exceed 200 points: 1000 against 800 fails, 1001 against 800 passes.
        EXPECT_GT(m.model().Player(strongSide).Score(), m.model().Player(1 - strongSide).Score() + 200);
    }
}

}  // namespace
