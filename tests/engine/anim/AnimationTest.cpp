/*
 * Drives skeleton, clip and state-machine playback on a hand-stepped clock and checks which
 * callbacks, states and lengths result. Each test attaches a component to the fixture's shared
 * object, starts playback, then moves time to just before and just after the moment something
 * should happen. Expected times are absolute, counted from the fixture's start, so a change to one
 * RunTo shifts the meaning of the later ones in that test. Asset files are written to the
 * persistent data folder before being loaded from there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../core/EngineFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/SkeletonAnimation.h"

using namespace engine;

namespace {
// Checkpoints in the tests keep several frames away from the event they bracket, so a longer frame
// could step over one of them.
constexpr float kFrame = 0.01f;

class AnimTest : public EngineTest {
protected:
    // The base fixture is constructed before this initialiser runs, so its engine setup precedes
    // the object's creation.
    GameObject* go = GameObject::Create("magic");
    // Steps whole frames until the unscaled clock is within half a frame of `at`. The half-frame
    // margin keeps rounding in the accumulated time from adding or dropping a step. `at` is a
    // point in time, not a duration: RunTo(2.55) after RunTo(2.45) adds about ten frames, and a
    // time already passed adds none.
    void RunTo(double at) {
        while (Time::unscaledTime() + kFrame / 2 < at) eng.Step(kFrame);
    }
};
}  // namespace

TEST_F(AnimTest, ASkeletonCompletesItsAnimationAfterItsScaledDuration) {
    auto* skel = go->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonDataAsset(std::make_shared<SkeletonDataAsset>(
        "Earthquake", std::vector<std::pair<std::string, float>>{{"idle", 1.5f}}));
    skel->SetTimeScale(0.6f);  // 1.5 s at 0.6: 2.5 s
    skel->Initialize(true);
    std::vector<std::string> done;
    // The handler captures a local by reference, so `done` must outlive every step in this test.
    skel->AnimationState().Complete().Add([&](TrackEntry* e) { done.push_back(e->animation); });
    ASSERT_TRUE(skel->AnimationState().SetAnimation(1, "idle", false));
    // Completion is due at 2.5 s; checking at 2.45 and 2.55 pins it to within 0.05 s on either
    // side.
    RunTo(2.45);
    EXPECT_TRUE(done.empty());
    RunTo(2.55);
    EXPECT_EQ(done, std::vector<std::string>{"idle"});
    RunTo(6.0);
    EXPECT_EQ(done.size(), 1u);  // a one-shot completes once and holds its last pose
    EXPECT_NE(skel->AnimationState().GetCurrent(1), nullptr);

    go->SetActive(false);  // a hidden display does not play
    skel->AnimationState().SetAnimation(1, "idle", false);
    // Three more seconds exceed the 2.5 s the animation needs, so an unchanged count shows that
    // playback stood still rather than merely being unfinished.
    RunTo(9.0);
    EXPECT_EQ(done.size(), 1u);
}

// Checks the order of track events when entries loop, wait in a queue or are cut off. Everything
// runs on track 0, so each new entry has to end the one before it.
TEST_F(AnimTest, LoopingQueuedAndReplacedTrackEntries) {
    auto data = std::make_shared<SkeletonDataAsset>(
        "Carrot", std::vector<std::pair<std::string, float>>{{"idle", 1.0f}, {"jump", 0.5f}, {"land", 0.25f}});
    auto* skel = go->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonDataAsset(data);
    // Handlers are attached before the first SetAnimation because the expected list begins with
    // its start event.
    auto& state = skel->AnimationState();
    std::vector<std::string> events;
    state.Start().Add([&](TrackEntry* e) { events.push_back("start " + e->animation); });
    state.Complete().Add([&](TrackEntry* e) { events.push_back("complete " + e->animation); });
    state.End().Add([&](TrackEntry* e) { events.push_back("end " + e->animation); });

    state.SetAnimation(0, "idle", true);
    state.AddAnimation(0, "jump", false, 2.5f);  // 2.5 s after idle started
    state.AddAnimation(0, "land", false, 0);     // when jump ends
    // Idle completes its 1 s loop at 1.0 and 2.0, jump takes over at 2.5 and finishes at 3.0, and
    // land then begins. Stopping at 3.2 leaves land 0.05 s short of its own completion, which is
    // why no "complete land" is expected.
    RunTo(3.2);
    EXPECT_EQ(events, (std::vector<std::string>{"start idle", "complete idle", "complete idle", "end idle", "start jump",
                                                "complete jump", "end jump", "start land"}));
    events.clear();
    state.SetAnimation(0, "idle", false);
    // No step lies between the call and this check, so both events must fire inside SetAnimation.
    // Land was interrupted, so it gets an end but no complete.
    EXPECT_EQ(events, (std::vector<std::string>{"end land", "start idle"}));
    // An unknown animation name yields a null entry and a log line containing the name.
    EXPECT_EQ(state.SetAnimation(0, "fly", false), nullptr);
    EXPECT_TRUE(log.Contains("fly"));
}

TEST_F(AnimTest, ReinitialisingWithAnotherAssetKeepsTheSubscribers) {
    auto dir = Application::persistentDataPath();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadResource reads it. The load path omits the ".skeleton.json" suffix.
    std::ofstream(dir / "Wolf.skeleton.json") << R"({"animations": {"idle": 0.5}})";
    auto wolf = SkeletonDataAsset::LoadResource(dir / "Wolf", "Wolf");
    ASSERT_TRUE(wolf);
    auto* skel = go->AddComponent<SkeletonAnimation>();
    int completes = 0;
    // Subscribed before any asset is assigned: the handler must survive both SetSkeletonDataAsset
    // and Initialize.
    skel->AnimationState().Complete().Add([&](TrackEntry*) {
        ++completes;
        // Deactivation happens from inside the Complete callback, so the component has to tolerate
        // being switched off while it is still dispatching events.
        skel->gameObject()->SetActive(false);  // the view hides the display when it completes
    });
    skel->SetSkeletonDataAsset(wolf);
    // Clear drops the loaded data but not the ability to load it, so the file must still exist
    // when the animation is next requested.
    wolf->Clear();
    EXPECT_FALSE(wolf->loaded());
    skel->Initialize(true);
    ASSERT_TRUE(skel->AnimationState().SetAnimation(1, "idle", false));  // read again after Clear
    EXPECT_TRUE(wolf->loaded());
    RunTo(0.6);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(go->activeSelf());

    // A duration that is not a number rejects the asset: the loader returns null and logs its
    // name.
    std::ofstream(dir / "Bad.skeleton.json") << R"({"animations": {"idle": "long"}})";
    EXPECT_EQ(SkeletonDataAsset::LoadResource(dir / "Bad", "Bad"), nullptr);
    EXPECT_TRUE(log.Contains("Bad"));
}

TEST_F(AnimTest, LegacyClipsPlayByNameAndStopAtTheirEnd) {
    auto* anim = go->AddComponent<Animation>();
    anim->SetPlayAutomatically(false);
    anim->AddClip(std::make_shared<AnimationClip>("Walk", 1.0f), "Walk");
    anim->AddClip(std::make_shared<AnimationClip>("Fly", 0.5f, WrapMode::Loop), "Fly");
    std::vector<std::string> names;
    for (auto* s : anim->states()) names.push_back(s->name());
    // States are listed in the order their clips were added.
    EXPECT_EQ(names, (std::vector<std::string>{"Walk", "Fly"}));

    EXPECT_TRUE(anim->Play("Walk"));
    RunTo(0.5);
    EXPECT_TRUE(anim->IsPlaying("Walk"));
    // Walk lasts 1 s from time 0 and does not loop, so it has stopped by itself at 1.05.
    RunTo(1.05);
    EXPECT_FALSE(anim->isPlaying());

    (*anim)["Walk"]->SetWrapMode(WrapMode::Loop);
    anim->Play("Walk");
    // Nearly two seconds after the restart, a 1 s clip can only still be playing because its state
    // now loops.
    RunTo(3.0);
    EXPECT_TRUE(anim->isPlaying());
    // The fade runs from 3.0 to 3.2: at 3.1 both clips count as playing, and by 3.3 Walk has
    // dropped out and Fly carries the full weight.
    anim->CrossFade("Fly", 0.2f);
    RunTo(3.1);
    EXPECT_TRUE(anim->IsPlaying("Walk"));  // still fading out
    EXPECT_TRUE(anim->IsPlaying("Fly"));
    RunTo(3.3);
    EXPECT_FALSE(anim->IsPlaying("Walk"));
    EXPECT_NEAR((*anim)["Fly"]->weight, 1.0f, 1e-5f);
    EXPECT_FALSE(anim->Play("Swim"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

// Follows one animator through a trigger, an exit after one clip run, clip overrides and an
// integer condition. The steps build on each other: parameters and the current state carry over
// from one block to the next.
TEST_F(AnimTest, AnimatorsPlayStatesFollowTransitionsAndUseOverrides) {
    auto controller = std::make_shared<AnimatorController>("Magic");
    controller->AddParameter({"Cast", AnimatorController::ParameterType::Trigger});
    controller->AddParameter({"Level", AnimatorController::ParameterType::Int});
    controller->AddParameter({"Open", AnimatorController::ParameterType::Bool});
    controller->AddState({"Idle", "", 1, true});
    controller->AddState({"SharkMagic"});
    controller->AddState({"ArcticBlast"});
    controller->AddClip(std::make_shared<AnimationClip>("SharkMagic", 1.0f));
    controller->AddTransition({"Idle", "SharkMagic", {{"Cast"}}});
    // Has no conditions; it is taken once SharkMagic's 1 s clip has run through.
    controller->AddTransition({"SharkMagic", "Idle", {}, true, 1.0f});
    // Taken below both from SharkMagic and from Idle, whenever Level is greater than 2.
    controller->AddTransition({"", "ArcticBlast", {{"Level", AnimatorController::Condition::Mode::Greater, 2}}});
    auto overrides = std::make_shared<AnimatorOverrideController>(controller);

    auto* animator = go->AddComponent<Animator>();
    EXPECT_FALSE(animator->hasController());
    animator->SetRuntimeAnimatorController(overrides);
    EXPECT_TRUE(animator->hasController());
    eng.Step(kFrame);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetTrigger("Cast");
    eng.Step(kFrame);
    EXPECT_EQ(animator->currentStateName(), "SharkMagic");
    // The transition consumes the trigger, so one SetTrigger causes one cast; otherwise Idle would
    // cast again on returning.
    EXPECT_EQ(animator->GetFloat("Cast"), 0);  // used up
    RunTo(0.95);
    EXPECT_EQ(animator->currentStateName(), "SharkMagic");
    RunTo(1.1);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // it left after one run of its clip

    // Overrides are found by the original clip's name. currentClip reflects a change at once,
    // without a step: 3 s with the override, and 1 s again after a null removes it.
    overrides->SetOverride("SharkMagic", std::make_shared<AnimationClip>("SharkMagic", 3.0f));
    animator->Play("SharkMagic");
    EXPECT_EQ(animator->currentClip()->length(), 3.0f);
    overrides->SetOverride("SharkMagic", nullptr);
    EXPECT_EQ(animator->currentClip()->length(), 1.0f);

    animator->SetInteger("Level", 3);
    eng.Step(kFrame);
    EXPECT_EQ(animator->currentStateName(), "ArcticBlast");  // a state without a clip
    EXPECT_FALSE(animator->Play("Nope"));
    // Setting an undeclared parameter is logged, not fatal.
    animator->SetBool("Missing", true);
    EXPECT_TRUE(log.Contains("Missing"));
    animator->SetBool("Level", true);  // wrong kind of parameter
    EXPECT_EQ(animator->GetInteger("Level"), 3);

    go->SetActive(false);
    // Reactivating restarts the state machine but keeps its parameters. Level is still 3, so a
    // single step goes from Idle to ArcticBlast; with Level at 0 the animator stays in Idle.
    go->SetActive(true);
    eng.Step(kFrame);
    EXPECT_EQ(animator->currentStateName(), "ArcticBlast");  // back to the default, then Level > 2 again
    animator->SetInteger("Level", 0);
    go->SetActive(false);
    go->SetActive(true);
    eng.Step(kFrame);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimTest, ClipFilesGiveTheirLengthAndMode) {
    auto dir = Application::persistentDataPath();
    std::ofstream(dir / "TimesX4.anim.json") << R"({"length": 1.25, "wrapMode": "Loop"})";
    auto clip = AnimationClip::LoadResource(dir / "TimesX4", "TimesX4");
    ASSERT_TRUE(clip);
    // 1.25 is exactly representable as a float, so strict equality is fine here.
    EXPECT_EQ(clip->length(), 1.25f);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
    // In turn: no length, a negative length, an unknown wrap mode, and an array in place of an
    // object. Each pass overwrites the same file, and the streamed text tells which one failed.
    for (const char* bad : {R"({"wrapMode": "Loop"})", R"({"length": -1})", R"({"length": 1, "wrapMode": "Spin"})", "[]"}) {
        std::ofstream(dir / "Bad.anim.json") << bad;
        EXPECT_EQ(AnimationClip::LoadResource(dir / "Bad", "Bad"), nullptr) << bad;
    }
    EXPECT_EQ(AnimationClip::LoadResource(dir / "Missing", "Missing"), nullptr);
}
