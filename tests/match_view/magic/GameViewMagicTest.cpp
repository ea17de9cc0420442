/*
 * Plays the magics' visuals and sounds on a full match screen and checks when each appears, how
 * long it stays and what it leaves behind. The fixture attaches the magic part to the view, and
 * the tests reach it either directly or through the match view's own hooks, which pass the hazards
 * on to it. Much of the work runs in routines over game time, so checks are placed just before and
 * just after the expected moments. The shark tests also cover routines that overlap, where ending
 * or restarting one attack must not disturb other work.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "match_view/game/GameViewFixture.h"
#include "engine/physics/BoxCollider.h"
#include "match_view/magic/GameViewMagicBuilder.h"

namespace viewtest {
namespace {

class GameViewMagicTest : public GameViewTest {
protected:
    // The magic part is built on the view the base fixture made, and one frame runs so that each
    // test starts from a screen that has already stepped with it attached.
    GameViewMagicTest() {
        magic = vq::BuildGameViewMagic(*view, &services);
        Frames(1);
    }
    engine::GameObject* Caster() { return magic->CasterPanel.get(); }
    vq::HoleView* HoleViewAt(int i) { return vq::HoleView::Of(holes[static_cast<std::size_t>(i)]); }

    vq::GameViewMagic* magic = nullptr;
};

TEST_F(GameViewMagicTest, EveryMagicPlaysItsSoundHalfASecondAfterItsVisualTheCrocodilesAtOnce) {
    for (bool special : {true, false})
        for (int id = 0; id < 14; ++id) {
            SCOPED_TRACE((special ? "special " : "attack ") + std::to_string(id));
            const std::string& sound = (special ? magic->specialMagicSoundMap : magic->attackMagicSoundMap)[static_cast<std::size_t>(id)];
            // Counts are cumulative over the whole loop, so the number before the call is kept and
            // exactly one more play is expected.
            const int before = Count(sound);
            const double start = Now();
            magic->PlayMagic(id, special);
            RunSeconds(0.7);
            ASSERT_EQ(Count(sound), before + 1);
            double last = -1;
            // Later plays overwrite earlier ones, so this ends with the time of the newest play of
            // the clip.
            for (auto& [clip, t] : Played())
                if (clip == sound) last = t;
            // Attack magic 11 is expected at 0.0 s and each other magic at 0.5 s, within 0.02 s.
            // The special magic with id 11 still waits the half second.
            EXPECT_NEAR(last - start, !special && id == 11 ? 0.0 : 0.5, 0.02);
            // Gives this magic time to finish before the next one starts, so their effects do not
            // pile up.
            RunSeconds(3);
        }
}

TEST_F(GameViewMagicTest, TheCastersCardShowsForItsAnimationAndHidesItself) {
    struct Case {
        int id;
        bool special;
        const char* sprite;
        const char* name;
    };
    for (const Case& k : {Case{3, true, "BlueCard3", "1+1"}, Case{10, false, "RedCard10", "PrimalSlam"}}) {
        SCOPED_TRACE(k.name);
        magic->PlayMagic(k.id, k.special);
        ASSERT_TRUE(Caster()->activeSelf());
        EXPECT_EQ(magic->CasterCard->sprite()->name(), k.sprite);
        EXPECT_EQ(magic->CasterName->text(), k.name);
        // The map value is a speed, not a length: the base time is divided by it, so a value of 2
        // would halve the time the card stays up. The checks sit 0.05 s either side of that
        // moment.
        const float scale = (k.special ? magic->specialMagicDuratinMap : magic->attackMagicDurationMap)[static_cast<std::size_t>(k.id)];
        const double length = vq::GameViewMagic::CasterSeconds / scale;
        RunSeconds(length - 0.05);
        EXPECT_TRUE(Caster()->activeSelf());
        RunSeconds(0.1);
        EXPECT_FALSE(Caster()->activeSelf());
    }
}

TEST_F(GameViewMagicTest, TheFuryFireBallsFlyAndGoAndTheTigerPawSwipesWithoutTheCard) {
    // All five balls exist at once but arrive one after another: one is gone after 1.1 s and the
    // last by 2.1 s. An arrived ball is also removed from the list, which is why its size can be
    // used here.
    magic->PlayMagic(6, true);
    EXPECT_FALSE(Caster()->activeSelf());
    EXPECT_EQ(magic->balls.size(), 5u);
    RunSeconds(1.1);
    EXPECT_EQ(magic->balls.size(), 4u) << "the first arrived";
    RunSeconds(1.0);
    EXPECT_TRUE(magic->balls.empty());

    magic->PlayMagic(6, false);
    EXPECT_TRUE(magic->TigerPaw->activeSelf());
    RunSeconds(1.4);
    EXPECT_FALSE(magic->TigerPaw->activeSelf());
}

TEST_F(GameViewMagicTest, TheAttackEffectsShowAndHide) {
    using E = vq::MagicView::Effect;
    for (E e : {E::Rain, E::Storm, E::Snow, E::PrimalSlam}) {
        magic->SetEffect(e, true);
        EXPECT_TRUE(magic->Effects[static_cast<std::size_t>(e)]->activeSelf());
        magic->SetEffect(e, false);
        EXPECT_FALSE(magic->Effects[static_cast<std::size_t>(e)]->activeSelf());
    }
    magic->ActivateCobraBlock();
    EXPECT_TRUE(magic->CobraBlock->activeSelf());
    magic->HideCobraBlock();
    EXPECT_FALSE(magic->CobraBlock->activeSelf());
    magic->ChangeTigerScratchState(true);
    EXPECT_TRUE(magic->TigerScratch->activeSelf());
    magic->ChangeBlockState(2);
    EXPECT_TRUE(HoleViewAt(2)->block->activeSelf());
    EXPECT_NE(HoleViewAt(2)->block->GetComponent<engine::BoxCollider>(), nullptr) << "a block keeps balls out";
    // The same call made twice shows and then hides the block, because ChangeBlockState flips the
    // state and has no on or off argument.
    magic->ChangeBlockState(2);
    EXPECT_FALSE(HoleViewAt(2)->block->activeSelf());
    magic->ChangeCarrotState(1, true);
    EXPECT_TRUE(HoleViewAt(1)->Carrot->activeSelf());
    magic->ChangeCarrotState(1, false);
    // The carrot is hidden only after it has moved back down, so the check has to wait.
    RunSeconds(0.7);
    EXPECT_FALSE(HoleViewAt(1)->Carrot->activeSelf());
    EXPECT_EQ(HoleViewAt(5)->Carrot.get(), nullptr) << "carrots stand in holes 0 to 3";
}

TEST_F(GameViewMagicTest, TheBattleRoyalesHazardsCalledOnTheMatchViewDrawTheMagicsEffects) {
    using E = vq::MagicView::Effect;
    vq::MatchView& screen = *view;
    auto shown = [&](E e) { return magic->Effects[static_cast<std::size_t>(e)]->activeSelf(); };
    // The setter is kept as a pointer to a MatchView member, so one loop body drives both hazards
    // through the match view and not through the magic part.
    struct Case {
        const char* name;
        E effect;
        void (vq::MatchView::*set)(bool);
    };
    for (const Case& k : {Case{"storm", E::Storm, &vq::MatchView::SetStormEffect},
                          Case{"rain", E::Rain, &vq::MatchView::SetRainEffect}}) {
        SCOPED_TRACE(k.name);
        (screen.*k.set)(true);
        EXPECT_TRUE(shown(k.effect));
        // Only the requested effect may be on, so a hook wired to the wrong effect fails even if
        // it also shows the right one.
        for (E other : {E::Rain, E::Storm, E::Snow, E::PrimalSlam}) {
            if (other != k.effect) {
                EXPECT_FALSE(shown(other));
            }
        }
        (screen.*k.set)(false);
        EXPECT_FALSE(shown(k.effect));
    }

    screen.StartSharkAttack();
    EXPECT_TRUE(magic->isSharkAttackActive);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(HoleViewAt(i)->Shark->activeSelf()) << i;
    RunSeconds(3);
    screen.ClearSharkAttack();
    // Clearing is not immediate: sharks that are up get time to go down before they are hidden and
    // their moving flags are read.
    RunSeconds(2.1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(HoleViewAt(i)->Shark->activeSelf()) << i;
        EXPECT_FALSE(HoleViewAt(i)->IsSharkMoving) << i;
    }

    // Once the magics' part is gone the hooks draw nothing and touch nothing of it.
    engine::Object::Destroy(magic->gameObject());
    // The frame lets the destruction take effect. After it the view's pointer is null, and the
    // four calls below have to cope with that.
    Frames(1);
    EXPECT_EQ(view->magicEffects, nullptr);
    screen.StartSharkAttack();
    screen.SetRainEffect(true);
    screen.SetStormEffect(true);
    screen.ClearSharkAttack();
    RunSeconds(1);
}

TEST_F(GameViewMagicTest, TheEclipseFadesInAndOutOverASecond) {
    auto alpha = [&] { return magic->Eclipse->GetComponent<engine::Image>()->color().a; };
    magic->SetEclipse(true);
    // Halfway through the one second fade the alpha is near the middle; the 0.3 to 0.7 window
    // would catch an eclipse that jumps straight to its end value.
    RunSeconds(0.5);
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.7f);
    RunSeconds(0.6);
    EXPECT_NEAR(alpha(), 0.996f, 1e-3);
    magic->SetEclipse(false);
    RunSeconds(1.1);
    EXPECT_NEAR(alpha(), 0.0f, 1e-3);
}

TEST_F(GameViewMagicTest, TheSlowAndSteadyProjectileFliesExplodesAndCleansUp) {
    magic->ShowSlowandSteadyMagicAnim();
    EXPECT_TRUE(magic->SlowandSteadyProjectileEffect->activeSelf());
    // By 0.55 s the projectile has hit: the sound has played and the explosion is showing. The
    // projectile is gone 0.2 s later, and the explosion lasts until it is hidden within the
    // following 5.1 s.
    RunSeconds(0.55);
    EXPECT_EQ(Count("SlowAndSteady"), 1);
    EXPECT_TRUE(magic->SlowandSteadyExplosionEffect->activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(magic->SlowandSteadyProjectileEffect->activeSelf());
    RunSeconds(5.1);
    EXPECT_FALSE(magic->SlowandSteadyExplosionEffect->activeSelf());
}

TEST_F(GameViewMagicTest, SharksNeverDoubleUpOnAHoleAndEndingThemStopsOnlyTheirOwnRoutines) {
    magic->SetSharkAttack(true);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(HoleViewAt(i)->Shark->activeSelf()) << i;
    EXPECT_EQ(HoleViewAt(5)->Shark.get(), nullptr);
    int moving = 0;
    // Polls 300 times at 0.05 s, so 15 s of the attack, and keeps the largest number of sharks
    // moving at once. A single look could fall in a pause between two rises.
    for (int step = 0; step < 300; ++step) {
        RunSeconds(0.05);
        int now = 0;
        for (int i = 0; i < 5; ++i) now += HoleViewAt(i)->IsSharkMoving ? 1 : 0;
        moving = std::max(moving, now);
    }
    EXPECT_GE(moving, 2) << "sharks come up in several holes";
    // A magic sound still waiting when the sharks end is heard all the same.
    magic->PlayMagic(1, true);
    // The sound of the magic just played is due half a second later. If ending the attack stopped
    // all routines on the magic part, that sound would be lost and the count would stay 0.
    magic->SetSharkAttack(false);
    RunSeconds(0.6);
    EXPECT_EQ(Count("2Extra"), 1);
    RunSeconds(2.0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(HoleViewAt(i)->Shark->activeSelf()) << i;
        EXPECT_FALSE(HoleViewAt(i)->IsSharkMoving) << i;
    }
}

TEST_F(GameViewMagicTest, ANewSharkAttackIsNotClearedByTheLastOnesWindDown) {
    magic->SetSharkAttack(true);
    RunSeconds(1);
    magic->SetSharkAttack(false);
    RunSeconds(0.3);
    // The second attack begins 0.3 s into the first one's wind-down. The 2.5 s that follow outlast
    // that wind-down, so a leftover clear would have hidden the sharks by the time they are
    // checked.
    magic->SetSharkAttack(true);
    RunSeconds(2.5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(HoleViewAt(i)->Shark->activeSelf()) << i;
}

TEST_F(GameViewMagicTest, TheClipsLoadedFollowTheSidesMagicsOncePerName) {
    struct Case {
        int special0, attack0, special1, attack1;
        std::vector<std::string> clips;
    };
    // The comparison depends on order as well as content. With id 4 in all four places TimesX4 is
    // listed once, and the first case shows that magics may need no clip at all.
    const Case cases[] = {{1, 1, 2, 2, {}},
                          {4, 4, 4, 4, {"TimesX4"}},
                          {12, 12, 8, 0, {"SharkMagic", "SharkAttack", "ArcticBlast"}}};
    for (const Case& k : cases) {
        hub.player1.SpecialMagicId = k.special0;
        hub.player1.AttackMagicId = k.attack0;
        hub.player2.SpecialMagicId = k.special1;
        hub.player2.AttackMagicId = k.attack1;
        // The ids are written to the hub before Start, so the match is set up with this case's
        // magics.
        Start(vq::GameType::OneVsOne);
        view->LoadMagicAnimations();
        EXPECT_EQ(magic->prevLoadAnims, k.clips);
        // Releasing empties the list, so the next case is not compared with clips left from this
        // one.
        view->ReleaseMagicAnimations();
        EXPECT_TRUE(magic->prevLoadAnims.empty());
    }
}

}  // namespace
}  // namespace viewtest
