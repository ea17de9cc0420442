// The tutorial match played in the match scene on the application hub, with swipes on the virtual clock: the
// steps in order (what each waits for, says and shows, the hole colours), a player who does each step right,
// one who misses, the special magic's button pressed through the pointer, the end that opens the character
// choice once, and leaving the scene in the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/shell/ApplicationController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "match/guides/MatchGuides.h"
#include "match_view/game/GameView.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/BootedMatchFixture.h"
#include "scenes/menu/SceneTaps.h"

using vq::TutorialPopup;

namespace {

/// Swipes in screen pixels: straight up and long (a full throw at the middle hole), up but weak (the ball rolls
/// back, a miss), too short, and downwards.
struct SwipeCase {
    engine::Vector2 from, to;
};
constexpr SwipeCase kHit{{540, 300}, {540, 1000}};
constexpr SwipeCase kMiss{{540, 300}, {540, 660}};
constexpr SwipeCase kShort{{540, 300}, {540, 450}};
constexpr SwipeCase kDown{{540, 1000}, {540, 300}};

class TutorialSceneTest : public matchscenetest::BootedMatchTest {
protected:
    TutorialSceneTest() : BootedMatchTest("vq-tutorial-"), hub(vq::ApplicationController::Instance()) {}

    /// Loads the tutorial and runs its first frames.
    void Open() {
        hub->GameType = vq::GameType::Tutorial;
        hub->IsLoadingCharactersChooseScreen = false;
        engine::SceneManager::LoadScene(vq::scenes::GameSceneName);
        eng.RunFor(0.1, Frame);
        s = vq::scenes::LastGameScene();
        c = s.controller;
        view = dynamic_cast<vq::GameView*>(s.view);
        ASSERT_NE(view, nullptr);
        popup = view->TutorialPopup;
        ASSERT_NE(popup.get(), nullptr);
    }
    vq::GameModel& Model() const { return *c->gameModel; }
    vq::PlayerModel& Side() const { return Model().Player(0); }
    int Step() const { return popup->Step; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    bool PanelShown(int step) const { return Shown(popup->Steps[static_cast<std::size_t>(step)]); }
    /// Times a sound was played so far.
    static int Plays(const std::string& clip) {
        auto* rec = engine::AudioSystem::Current()->backendAs<engine::RecordingAudioBackend>();
        return rec ? static_cast<int>(rec->Of(engine::AudioRecordKind::Play, clip).size()) : 0;
    }
    /// Hole `id` shows red (true) or blue (false).
    bool HoleIs(int id, bool red) const {
        const vq::Hole* h = s.holes[static_cast<std::size_t>(id)];
        return h->IsColorActive && h->IsRed == red;
    }
    bool AllHoles(bool red) const {
        for (std::size_t i = 0; i < 7; ++i)
            if (!HoleIs(static_cast<int>(i), red)) return false;
        return true;
    }
    /// A swipe through the pointer, then a few frames.
    void Swipe(const SwipeCase& k) {
        const double now = engine::Time::unscaledTime();
        engine::Input::script().Press(now + 0.01, k.from);
        engine::Input::script().Release(now + 0.1, k.to);
        eng.RunFor(0.15, Frame);
    }
    /// Waits until the player has a ball at rest and throws are free.
    void WaitForBall() {
        ASSERT_TRUE(eng.RunUntil([&] { return !c->isWaitState && Side().BallsLeft() == 1 && !c->ball->IsMoving; }, 5.0,
                                 Frame));
    }
    /// Swipes and waits for the ball's run to end (the step it leads to opens then).
    void ThrowAndLand(const SwipeCase& k) {
        WaitForBall();
        Swipe(k);
        ASSERT_TRUE(c->ball->IsMoving) << "the swipe threw nothing";
        ASSERT_TRUE(eng.RunUntil([&] { return !c->ball->IsMoving; }, 15.0, Frame));
        eng.RunFor(0.05, Frame);
    }
    /// Steps 0 to 3: the welcome, the first swipe and the blue holes.
    void PlayToStep3() {
        ASSERT_EQ(Step(), 0);
        ASSERT_TRUE(eng.RunUntil([&] { return Step() == 1; }, 2.5, Frame));
        ThrowAndLand(kHit);
        ASSERT_EQ(Step(), 3);
    }
    /// Steps 3 to 6: a throw at the blue holes that hits.
    void PlayToStep6() {
        PlayToStep3();
        ThrowAndLand(kHit);
        ASSERT_EQ(Step(), 6);
    }
    /// Presses the player's special-magic button through the pointer.
    void PressSpecialMagic() {
        vq::PlayerView* display = view->PlayersView[0].get();
        ASSERT_NE(display, nullptr);
        ASSERT_TRUE(eng.RunUntil([&] { return Shown(display->SpecialBtnActive ? engine::Ref<engine::GameObject>(
                                                                                    display->SpecialBtnActive->gameObject())
                                                                              : engine::Ref<engine::GameObject>()); },
                                 2.0, Frame));
        vq::testing::TapOn(eng, display->SpecialBtnActive->gameObject(), Frame);
    }
    /// Waits out the magic's balls (the end of step 7) and the later ball of step 8.
    void PlayStep7To8() {
        ASSERT_TRUE(eng.RunUntil([&] { return Step() == 8; }, 20.0, Frame));
        eng.RunFor(0.05, Frame);
        WaitForBall();
    }
    bool MenuLoaded() const { return !loaded.empty() && loaded.back() == "Menu"; }
    int FinishedEvents() const {
        const auto& ids = hub->Player1->TrakingEventsData.UniqueEventsSendIDs;
        return ids ? static_cast<int>(std::count(ids->begin(), ids->end(), 1)) : 0;
    }

    vq::ApplicationController* hub = nullptr;
    vq::scenes::GameSceneObjects s;
    vq::GameController* c = nullptr;
    vq::GameView* view = nullptr;
    engine::Ref<TutorialPopup> popup;
};

TEST_F(TutorialSceneTest, APlayerWhoDoesEachStepRightGoesThroughTheStepsInOrderToTheCharacterChoice) {
    Open();
    // The start: step 0 with its banner and welcome, one side with the first character, no throw yet, no clock,
    // hole 0 blue and hole 2 red.
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(PanelShown(0));
    EXPECT_TRUE(Shown(popup->WelcomeObj));
    EXPECT_EQ(Plays("Welcome"), 1);
    ASSERT_EQ(Model().Players.size(), 1u);
    EXPECT_EQ(Side().Player->CharacterId, hub->Characters.front().Id());
    EXPECT_TRUE(c->isWaitState);
    EXPECT_TRUE(HoleIs(0, false));
    EXPECT_TRUE(HoleIs(2, true));
    EXPECT_EQ(hub->Player1->GamesPlayed, 0);

    // Step 1 two seconds in: the swipe voice and the moving hand; the ball a second later, without a clock.
    ASSERT_TRUE(eng.RunUntil([&] { return Step() == 1; }, 2.5, Frame));
    EXPECT_GT(engine::Time::timeAsDouble(), 1.9);
    eng.RunFor(0.05, Frame);  // sounds reach the device a frame later
    EXPECT_TRUE(PanelShown(1));
    EXPECT_FALSE(PanelShown(0));
    EXPECT_EQ(Plays("Swipe"), 1);
    ASSERT_FALSE(popup->Hands.empty());
    EXPECT_TRUE(Shown(popup->Hands[0]));
    EXPECT_TRUE(c->isWaitState);
    WaitForBall();
    EXPECT_GT(engine::Time::timeAsDouble(), 2.9);
    EXPECT_FALSE(c->isTimerEnabled);
    EXPECT_EQ(Side().BallsLeft(), 1);
    const float handY = popup->Hands[0]->transform()->localPosition().y;
    eng.RunFor(0.5, Frame);
    EXPECT_GT(popup->Hands[0]->transform()->localPosition().y, handY + 3);  // rising, 40 units in 3 s

    // The throw moves step 1 on at once; its landing opens step 3 with every hole blue and a new ball.
    Swipe(kHit);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Plays("Claps"), 1);
    EXPECT_FALSE(Shown(popup->Hands[0]));
    ASSERT_TRUE(eng.RunUntil([&] { return !c->ball->IsMoving; }, 15.0, Frame));
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(AllHoles(false));
    eng.RunFor(0.05, Frame);
    EXPECT_EQ(Plays("BlueHole"), 1);
    const int scoreBefore = Side().Score();

    // Step 3's throw opens step 4 (the arrow at the holes pulses); the hit charges the special magic: step 6.
    WaitForBall();
    Swipe(kHit);
    EXPECT_EQ(Step(), 4);
    EXPECT_TRUE(Shown(popup->Arrows.back()));
    EXPECT_GT(engine::Tween::Count(popup->Arrows.back().get()), 0);
    auto* guides = c->GetComponent<vq::MatchGuides>();
    ASSERT_NE(guides, nullptr);
    EXPECT_EQ(guides->ScoreAtThrow(), scoreBefore);
    ASSERT_TRUE(eng.RunUntil([&] { return !c->ball->IsMoving; }, 15.0, Frame));
    ASSERT_EQ(Step(), 6);
    EXPECT_GT(Side().Score(), scoreBefore);
    EXPECT_EQ(Side().SpecialPoints(), Side().Player->SpecialMagicLimit);
    EXPECT_TRUE(Side().IsSpecialMagicActive);
    EXPECT_TRUE(HoleIs(0, false));
    EXPECT_TRUE(HoleIs(2, true));
    EXPECT_FALSE(Shown(popup->Arrows.back()));
    EXPECT_TRUE(Shown(popup->HorizontalArrows[0]));
    EXPECT_TRUE(Shown(popup->MagicCircles[0]));
    EXPECT_EQ(Plays("ActivateSpecialTutorial"), 0);
    eng.RunFor(1.1, Frame);
    EXPECT_EQ(Plays("ActivateSpecialTutorial"), 1);  // a second after the step opened

    // The magic's button moves on to step 7 at the press; the magic's end opens step 8 and a ball follows.
    WaitForBall();
    PressSpecialMagic();
    EXPECT_EQ(Step(), 7);
    EXPECT_FALSE(Side().IsSpecialMagicActive);
    EXPECT_FALSE(Shown(popup->HorizontalArrows[0]));
    PlayStep7To8();
    EXPECT_EQ(Plays("Amazing"), 1);
    ASSERT_TRUE(eng.RunUntil([&] { return PanelShown(8); }, 3.0, Frame));
    EXPECT_EQ(Plays("HitRedHole"), 1);
    ASSERT_TRUE(eng.RunUntil([&] { return AllHoles(true); }, 2.5, Frame));

    // Step 8's throw opens step 9; its hit charges the attack magic, holds throws, opens step 11 and the
    // tutorial ends 5 s later in the menu's character choice.
    WaitForBall();
    const int redScore = Side().Score();
    Swipe(kHit);
    EXPECT_EQ(Step(), 9);
    ASSERT_TRUE(eng.RunUntil([&] { return !c->ball->IsMoving; }, 15.0, Frame));
    ASSERT_EQ(Step(), 11);
    EXPECT_GT(Side().Score(), redScore);
    EXPECT_EQ(Side().AttackPoints(), Side().Player->AttackMagicLimit);
    EXPECT_TRUE(c->isWaitState);
    EXPECT_EQ(popup->RedText->text(), TutorialPopup::AttackCaption);
    EXPECT_TRUE(Shown(popup->MagicCircles[0]));
    ASSERT_TRUE(eng.RunUntil([&] { return Plays("ActivateAttackTutorial") == 1; }, 1.5, Frame));
    const double step11 = engine::Time::timeAsDouble();
    EXPECT_FALSE(hub->IsLoadingCharactersChooseScreen);
    ASSERT_TRUE(eng.RunUntil([&] { return MenuLoaded(); }, 6.0, Frame));
    EXPECT_NEAR(engine::Time::timeAsDouble() - step11, 4.0, 0.3);  // 5 s after step 11 opened
    EXPECT_TRUE(hub->IsLoadingCharactersChooseScreen);
    EXPECT_EQ(FinishedEvents(), 1);
}

TEST_F(TutorialSceneTest, APlayerWhoMissesIsAskedToTryAgainUntilTheHoleIsHit) {
    Open();
    PlayToStep3();
    // A miss at step 4 tries again at step 5, a second miss stays there and says it again, a hit moves on.
    ThrowAndLand(kMiss);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(Plays("TryAgainTutorial"), 1);
    EXPECT_TRUE(PanelShown(5));
    EXPECT_EQ(Side().SpecialPoints(), 0);
    ThrowAndLand(kMiss);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(Plays("TryAgainTutorial"), 2);
    ThrowAndLand(kHit);
    ASSERT_EQ(Step(), 6);

    // At step 6 a throw without the magic moves on to step 7 after that ball, with a ball 1.5 s later; that
    // ball's end opens step 8.
    ThrowAndLand(kMiss);
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(Side().BallsLeft(), 0);
    eng.RunFor(1.0, Frame);
    EXPECT_EQ(Side().BallsLeft(), 0);
    ThrowAndLand(kMiss);
    EXPECT_EQ(Step(), 8);
    WaitForBall();

    // A miss at step 9 tries again at step 10; the hit then reaches step 11.
    const int attackBefore = Side().AttackPoints();
    ThrowAndLand(kMiss);
    EXPECT_EQ(Step(), 10);
    EXPECT_EQ(Plays("TryAgainTutorial"), 3);
    EXPECT_EQ(Side().AttackPoints(), attackBefore);
    ThrowAndLand(kHit);
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(Side().AttackPoints(), Side().Player->AttackMagicLimit);
    ASSERT_TRUE(eng.RunUntil([&] { return MenuLoaded(); }, 6.0, Frame));
    EXPECT_TRUE(hub->IsLoadingCharactersChooseScreen);
}

TEST_F(TutorialSceneTest, SwipesThatThrowNothingLeaveTheStepWaiting) {
    Open();
    // Before the first ball (3 s in) no swipe throws.
    ASSERT_TRUE(eng.RunUntil([&] { return Step() == 1; }, 2.5, Frame));
    Swipe(kHit);
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(c->ball->IsMoving);
    WaitForBall();
    for (const SwipeCase& k : {kShort, kDown}) {
        Swipe(k);
        EXPECT_EQ(Step(), 1);
        EXPECT_FALSE(c->ball->IsMoving);
        EXPECT_EQ(Side().BallsLeft(), 1);
    }
    Swipe(kHit);
    EXPECT_EQ(Step(), 2);
}

TEST_F(TutorialSceneTest, TheNextButtonPagesOnAndTheEndRunsOnce) {
    Open();
    PlayToStep6();
    // Paging past every panel ends the tutorial; the step 11 wait and more presses change nothing more.
    auto* next = vq::testing::Child(popup->gameObject(), "NextBtn");
    ASSERT_NE(next, nullptr);
    const int last = static_cast<int>(popup->Steps.size()) - 1;
    for (int step = Step() + 1; step <= last; ++step) {
        vq::testing::TapOn(eng, next, Frame);
        EXPECT_EQ(Step(), step);
        EXPECT_TRUE(PanelShown(step) || step == 8);  // step 8's panel waits for its voice
    }
    EXPECT_FALSE(popup->Ended());
    // Two presses in one frame past the last panel.
    popup->OnNextBtnClick();
    popup->OnNextBtnClick();
    EXPECT_TRUE(popup->Ended());
    EXPECT_EQ(Step(), last + 1);
    ASSERT_TRUE(eng.RunUntil([&] { return MenuLoaded(); }, 2.0, Frame));
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), std::string("Menu")), 2);  // the boot's and this one
    EXPECT_TRUE(hub->IsLoadingCharactersChooseScreen);
    EXPECT_EQ(FinishedEvents(), 1);
}

TEST_F(TutorialSceneTest, LeavingInTheMiddleStopsTheVoice) {
    Open();
    PlayToStep6();
    ASSERT_TRUE(eng.RunUntil([&] { return popup->voice.get() != nullptr; }, 1.5, Frame));
    engine::Ref<vq::AudioSourceController> voice = popup->voice;
    ASSERT_TRUE(voice->IsPlaying());
    c->OnSurrenderBtnClick();
    ASSERT_TRUE(eng.RunUntil([&] { return MenuLoaded(); }, 2.0, Frame));
    eng.RunFor(0.2, Frame);
    EXPECT_FALSE(voice && voice->IsPlaying());
    EXPECT_FALSE(hub->IsLoadingCharactersChooseScreen);
    EXPECT_EQ(FinishedEvents(), 0);
}

}  // namespace
