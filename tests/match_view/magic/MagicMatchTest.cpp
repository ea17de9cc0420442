/*
 * Plays whole matches of the computer against itself, with all pieces joined in the real game
 * scene, to find turns that hang and magics that never fire. PlayMatch builds a separate engine
 * for each match, runs it until the result sequence begins or the time limit is reached, and
 * returns what it measured. One test sweeps the pairings for stuck turns; the other collects the
 * sounds of a smaller set of matches and looks for each magic's clip.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "app/records/DataAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/AudioServices.h"
#include "match/bot/ComputerOpponent.h"
#include "match/hub/LocalMatchHub.h"
#include "match_view/game/GameViewBuilder.h"
#include "match_view/magic/GameViewMagicBuilder.h"
#include "scenes/game/GameScene.h"

namespace {

using vq::GameType;

// Loads the list once, on the first call, and returns the same one afterwards. The loading engine
// is shut down before the list is returned, so callers must ask for it before they start an engine
// of their own, as both tests do.
const std::vector<vq::Character>& Characters() {
    // The data files are read through a running engine.
    static const std::vector<vq::Character> all = [] {
        engine::Engine eng;
        auto loaded = vq::DataAssets::LoadCharacters();
        eng.Shutdown();
        return loaded;
    }();
    return all;
}

/// What one match of the computer against itself showed.
struct Outcome {
    bool finished = false;
    /// The longest a turn lasted, in game seconds.
    double longestTurn = 0;
    /// Magic sounds heard (every magic fired plays its own).
    std::vector<std::string> sounds;
};

/// A 1v1 on the authored lane with the match screen, the magics and the computer on both sides.
Outcome PlayMatch(const vq::Character& a, const vq::Character& b, int seed) {
    // The hub, the counter and the controller pointer are used by reference or address from the
    // registered scene, so they have to stay alive until the engine is shut down at the end.
    vq::LocalMatchHub hub;
    hub.player1.Name = "Ana";
    hub.player2.Name = "Bot";
    hub.player1.GamesPlayed = 20;
    hub.player1.ApplyCharacter(a);
    hub.player2.ApplyCharacter(b);
    engine::EngineOptions o;
    o.seed = static_cast<std::uint32_t>(seed);
    engine::Engine eng(o);
    vq::AudioServices::RegisterSourceTemplate();
    engine::SceneManager::RegisterScene("Boot", [] { vq::AudioServices::Build(); });
    engine::SceneManager::RegisterScene("Menu", [] {});
    int results = 0;
    vq::GameController* controller = nullptr;
    vq::scenes::GameSceneSetup setup;
    setup.hub = &hub;
    setup.makeView = vq::GameViewMaker({&hub, nullptr, std::make_shared<vq::EmoteConfig>(), nullptr});
    setup.configure = [&](vq::GameController& c) {
        if (auto* view = dynamic_cast<vq::GameView*>(c.GameView)) view->onBeginResultSequence = [&] { ++results; };
        vq::AddComputerOpponent(c)->PlaysBothSides = true;
        vq::AddMatchMagics(c, nullptr);
        controller = &c;
    };
    vq::scenes::RegisterGameScene(setup);
    // Boot builds the audio services and gets a frame to settle before the game scene is
    // requested, so the match begins with audio already running.
    eng.LoadSceneNow("Boot");
    eng.Step(1.0f / 60);
    hub.gameType = GameType::OneVsOne;
    engine::SceneManager::LoadScene(vq::scenes::GameSceneName);

    Outcome out;
    int turn = -1;
    double turnStart = 0;
    out.finished = eng.RunUntil(
        [&] {
            // The controller is set only when the scene is configured, and its model may come
            // later still, so both are checked before a turn is read.
            if (controller && controller->gameModel) {
                const double now = engine::Time::timeAsDouble();
                // Starting from -1 makes the first turn number seen count as a change, which sets
                // the clock. The maximum is updated on each step and not only when a turn ends, so
                // a turn that never ends still shows: one begun at 40 s and still going at 63.5 s
                // already counts as 23.5.
                if (controller->gameModel->Turn() != turn) {
                    turn = controller->gameModel->Turn();
                    turnStart = now;
                }
                out.longestTurn = std::max(out.longestTurn, now - turnStart);
            }
            // The match counts as finished when its result sequence begins; otherwise the run
            // gives up after 1500 game seconds.
            return results > 0;
        },
        1500, 1.0f / 30);
    // The recorder belongs to the running engine's audio, so the clip names are copied out before
    // Shutdown.
    auto* rec = engine::AudioSystem::Current()->backendAs<engine::RecordingAudioBackend>();
    for (auto& r : rec->Of(engine::AudioRecordKind::Play)) out.sounds.push_back(r.clip);
    eng.Shutdown();
    return out;
}

// Silences the error output for the length of each test. The switch is global, so it is turned
// back on in the destructor, which runs even when an ASSERT leaves the test early.
class MagicMatchTest : public ::testing::TestWithParam<int> {
protected:
    MagicMatchTest() { engine::Debug::SetStderrEnabled(false); }
    ~MagicMatchTest() override { engine::Debug::SetStderrEnabled(true); }
};

TEST_P(MagicMatchTest, TheComputerAgainstItselfPlaysEveryPairingToTheEndWithoutAStuckTurn) {
    const std::vector<vq::Character>& all = Characters();
    ASSERT_EQ(all.size(), 14u);
    const vq::Character& a = all[static_cast<std::size_t>(GetParam())];
    // A turn ends within its 50 s clock, the 10 s a magic adds, the magics' holds (up to 5.5 s and 2 s), the
    // last ball's longest run (12 s) and the turn's end and announcements; a stuck turn never does.
    constexpr double kLongestTurn = 95;
    for (const vq::Character& b : all)
        for (int seed : {1, 2}) {
            SCOPED_TRACE(a.CharacterName() + " against " + b.CharacterName() + ", seed " + std::to_string(seed));
            // Gives each match its own repeatable seed. With seed 2, parameter 3 and an opponent
            // id of 5 it is 2000 + 42 + 5 = 2047; as long as ids run from 0 to 13, no two matches
            // share one.
            const Outcome o = PlayMatch(a, b, seed * 1000 + GetParam() * 14 + b.Id());
            EXPECT_TRUE(o.finished);
            EXPECT_LT(o.longestTurn, kLongestTurn);
        }
}

// Range leaves out its upper end, so the parameters are 0 to 13, matching the 14 characters the
// test insists on before indexing.
INSTANTIATE_TEST_SUITE_P(EachCharacter, MagicMatchTest, ::testing::Range(0, 14));

TEST(MagicMatchFireTest, AcrossThePairingsEveryOneOfTheTwentyEightMagicsIsHeard) {
    engine::Debug::SetStderrEnabled(false);
    const std::vector<vq::Character>& all = Characters();
    const std::array<const char*, 14> special = {"FallingBalls", "2Extra", "5-Way", "1+1", "TimesX4", "Wolfgang", "VerticalFury",
                                                 "CarrotBoost", "ArcticBlast", "QuadTurtle", "TripleGrumble", "TrailingBall",
                                                 "SharkAttack", "TimesX5"};
    const std::array<const char*, 14> attack = {"Earthquake", "HungryPiggy", "MakeItRain", "Block", "Cobra", "Wolf", "Tiger",
                                                "Rabbit", "Polarbear", "Tortoise", "Gorilla", "Crocodile", "Shark", "Liazrd"};
    // Sounds are pooled over all 28 matches, so a magic needs to be heard in only one of them to
    // pass.
    std::set<std::string> heard;
    // Each character against the next one, both ways round.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (int seed : {1, 2}) {
            // The remainder wraps the last character round to the first: index 13 meets index 0.
            // Each character therefore takes the first side in one pairing and the second side in
            // another.
            const Outcome o = PlayMatch(all[i], all[(i + 1) % all.size()], seed * 31 + static_cast<int>(i));
            heard.insert(o.sounds.begin(), o.sounds.end());
        }
    engine::Debug::SetStderrEnabled(true);
    for (const char* s : special) EXPECT_TRUE(heard.count(s)) << s;
    for (const char* s : attack) EXPECT_TRUE(heard.count(s)) << s;
}

}  // namespace
