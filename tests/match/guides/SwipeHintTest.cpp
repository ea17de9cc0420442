// The swipe hint on the match scene with its screen and the computer opponent, on the virtual clock: the hand
// shows 5 s into a human player's turn in 1v1 and Blitz, never in other game types, never after a touch.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/audio/AudioServices.h"
#include "match/bot/ComputerOpponent.h"
#include "match/guides/MatchGuides.h"
#include "match/hub/LocalMatchHub.h"
#include "match_view/game/GameViewBuilder.h"
#include "scenes/game/GameScene.h"

namespace {

using vq::GameType;

constexpr float Frame = 1.0f / 60;

class SwipeHintTest : public ::testing::Test {
protected:
    SwipeHintTest() : eng(Options()) {
        engine::Debug::SetStderrEnabled(false);
        hub.player1.Name = "Ana";
        hub.player2.Name = "Bot";
        hub.player1.GamesPlayed = 20;
        vq::AudioServices::RegisterSourceTemplate();
        engine::SceneManager::RegisterScene("Boot", [] { vq::AudioServices::Build(); });
        engine::SceneManager::RegisterScene("Menu", [] {});
        vq::scenes::GameSceneSetup setup;
        setup.hub = &hub;
        setup.makeView = vq::GameViewMaker({&hub, nullptr, std::make_shared<vq::EmoteConfig>(), nullptr});
        setup.configure = [this](vq::GameController& c) {
            vq::AddComputerOpponent(c);
            guides = vq::AddMatchGuides(c);
            controller = &c;
        };
        vq::scenes::RegisterGameScene(setup);
        eng.LoadSceneNow("Boot");
        eng.Step(Frame);
    }
    ~SwipeHintTest() override {
        eng.Shutdown();
        engine::Debug::SetStderrEnabled(true);
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 3;
        return o;
    }

    /// Loads the match and runs to the start of the player's first turn (the hint's wait begins).
    void StartAt(GameType type) {
        hub.gameType = type;
        engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
        // Where the computer moves first, its turn passes (its own wait never shows the hand).
        const auto playersTurnStarted = [&] {
            if (!guides || !guides->IsHintWaiting() || !controller->gameModel) return false;
            const vq::GameModel& m = *controller->gameModel;
            return !m.Player(m.PlayerTurnId()).IsBot();
        };
        ASSERT_TRUE(eng.RunUntil(playersTurnStarted, 120.0, Frame));
        view = dynamic_cast<vq::GameView*>(controller->GameView);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->Hint.get(), nullptr);
    }
    bool HintShown() const { return view->Hint->gameObject()->activeInHierarchy(); }

    vq::LocalMatchHub hub;
    engine::Engine eng;
    vq::GameController* controller = nullptr;
    vq::MatchGuides* guides = nullptr;
    vq::GameView* view = nullptr;
};

TEST_F(SwipeHintTest, TheHandShowsFiveSecondsIntoTheTurnOnlyIn1v1AndBlitz) {
    struct Case {
        GameType type;
        bool shows;
    };
    const Case cases[] = {
        {GameType::OneVsOne, true},
        {GameType::Blitz, true},
        {GameType::Tournament, false},
        {GameType::OneVsOneCasual, false},
        {GameType::LocalGame, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        StartAt(k.type);
        eng.RunFor(4.8, Frame);
        EXPECT_FALSE(HintShown());
        eng.RunFor(0.4, Frame);
        EXPECT_EQ(HintShown(), k.shows);
        if (k.shows) {
            // The hand starts low, rises and fades.
            vq::Hint& hint = *view->Hint;
            eng.RunFor(1.0, Frame);
            EXPECT_GT(hint.Hand->transform()->localPosition().y, vq::Hint::HandStart.y + 5);
            EXPECT_LT(hint.Hand->color().a, 1.0f);
            // A touch hides it and brings the hand back opaque.
            engine::Input::script().Press(engine::Time::unscaledTime() + 0.01, {540, 300});
            engine::Input::script().Release(engine::Time::unscaledTime() + 0.05, {540, 310});
            eng.RunFor(0.1, Frame);
            EXPECT_FALSE(HintShown());
            EXPECT_FLOAT_EQ(hint.Hand->color().a, 1.0f);
            EXPECT_FALSE(guides->IsHintWaiting());
        }
        engine::SceneManager::LoadScene("Menu");
        eng.RunFor(0.1, Frame);
        guides = nullptr;
    }
}

TEST_F(SwipeHintTest, ATouchJustBeforeTheFiveSecondsKeepsTheHintAwayForThatTurn) {
    StartAt(GameType::OneVsOne);
    eng.RunFor(4.85, Frame);
    engine::Input::script().Press(engine::Time::unscaledTime() + 0.01, {540, 300});
    engine::Input::script().Release(engine::Time::unscaledTime() + 0.05, {540, 310});
    eng.RunFor(0.1, Frame);
    EXPECT_FALSE(guides->IsHintWaiting());
    eng.RunFor(5.0, Frame);
    EXPECT_FALSE(HintShown());
}

TEST_F(SwipeHintTest, ANewTurnStartsTheWaitAfreshAndTheOldOneNeverFires) {
    StartAt(GameType::OneVsOne);
    eng.RunFor(3.0, Frame);
    // A second start three seconds in (as a turn start does) replaces the first wait.
    guides->StartThrowHint();
    eng.RunFor(2.5, Frame);
    EXPECT_FALSE(HintShown());
    eng.RunFor(2.7, Frame);
    EXPECT_TRUE(HintShown());
}

}  // namespace
