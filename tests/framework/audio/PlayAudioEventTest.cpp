/*
 * Checks the components that play something at a chosen moment of an object's life, first the
 * timing with a component that only notes its plays, then the one that plays audio events by name.
 * That one asks the audio controller for a source, holds it and listens for its stop, to report
 * the end or to start a loop again. Sources are pooled and reused, so several tests check that the
 * handler leaves a source together with the component's interest in it. Boot has to come before a
 * play that should be heard.
 */
#include <gtest/gtest.h>

#include "AudioFrameworkFixture.h"
#include "engine/core/Time.h"
#include "framework/audio/PlayAudioEvent.h"

using namespace engine;
using testaudio::AudioFrameworkTest;
using vq::AudioController;
using vq::AudioSourceController;
using vq::PlayAudioEvent;
using vq::PlayEventBehaviour;
using At = PlayEventBehaviour::PlayEventAt;

namespace {
/// Notes the game time of every Play into a list that outlives the component.
class CountingPlay : public PlayEventBehaviour {
public:
    std::shared_ptr<std::vector<double>> times = std::make_shared<std::vector<double>>();
    void Play() override { times->push_back(Time::timeAsDouble()); }
};
}  // namespace

class PlayEventTest : public AudioFrameworkTest {
protected:
    /// A component of type T on a new object, set up by `configure` before its awake.
    template <class T>
    T* Make(std::function<void(T&)> configure) {
        auto* go = GameObject::Create("Player");
        // The object is inactive while the component is added, so its awake waits for the
        // SetActive below. Otherwise settings such as playEventAt would come too late for OnAwake
        // and OnEnable.
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        configure(*c);
        go->SetActive(true);
        return c;
    }
    void Frames(int n) { AudioFrameworkTest::Frames(n, kFrame); }
    static constexpr float kFrame = 0.125f;
};

TEST_F(PlayEventTest, EachMomentActivatesOnlyItsOwnComponents) {
    struct Case {
        At at;
        std::size_t plays;
    };
    // A whole life: awake and enable, start, trigger enter and exit, disable, enable, then destroy (which
    // disables first).
    const Case cases[] = {{At::Manual, 0},    {At::OnAwake, 1},   {At::OnStart, 1},
                          {At::OnDestroy, 1}, {At::OnEnable, 2},  {At::OnDisable, 2},
                          {At::OnTriggerEnter2D, 1}, {At::OnTriggerExit2D, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        auto* p = Make<CountingPlay>([&](CountingPlay& x) { x.playEventAt = c.at; });
        // Keeps the list alive past the Destroy below, after which p must no longer be used.
        auto times = p->times;
        Frames(1);
        EXPECT_TRUE(p->started());
        // The trigger callbacks are called directly, with no collider, so no physics is needed.
        p->OnTriggerEnter2D(nullptr);
        p->OnTriggerExit2D(nullptr);
        p->gameObject()->SetActive(false);
        p->gameObject()->SetActive(true);
        Object::Destroy(p->gameObject());
        Frames(1);
        EXPECT_EQ(times->size(), c.plays);
    }
    // With its settings untouched the component has not played by itself up to here, so the one
    // play counted is the explicit one.
    auto* manual = Make<CountingPlay>([](CountingPlay&) {});
    manual->Activate();
    EXPECT_EQ(manual->times->size(), 1u);
}

TEST_F(PlayEventTest, ADelayedStartPlaysThatLongAfterTheStart) {
    auto* p = Make<CountingPlay>([](CountingPlay& x) {
        x.playEventAt = At::OnStart;
        x.delay = 0.5f;
    });
    // 1 s in all, well past the expected play, so that a second one would show in the count.
    Frames(8);
    ASSERT_EQ(p->times->size(), 1u);
    EXPECT_DOUBLE_EQ(p->times->at(0), 0.625);  // started in the first frame (0.125), played 0.5 s later
}

TEST_F(PlayEventTest, WaitingForStartSkipsTheAwakeButTheRepeatStillRuns) {
    auto* p = Make<CountingPlay>([](CountingPlay& x) {
        x.playEventAt = At::OnAwake;
        x.waitForStart = true;
        x.repeatInterval = 1.0f;
    });
    EXPECT_TRUE(p->times->empty());
    Frames(8);
    // The play at awake was skipped, and the first repeat comes one full interval after it, at 1
    // s.
    EXPECT_EQ(*p->times, (std::vector<double>{1.0}));
    Frames(16);
    EXPECT_EQ(*p->times, (std::vector<double>{1.0, 2.0, 3.0}));
    p->SetEnabled(false);  // disabling ends the repetition
    // Another 2 s would have added plays at 4 and 5 s.
    Frames(16);
    EXPECT_EQ(p->times->size(), 3u);
}

TEST_F(PlayEventTest, WithoutAnAudioControllerNothingPlays) {
    WriteSfx("Boom", 0.25f);
    auto* p = Make<PlayAudioEvent>([](PlayAudioEvent& x) { x.audioEventName = "Boom"; });
    // No Boot was called, so there is no audio controller. The play is logged and dropped, and no
    // source is held.
    p->Activate();
    EXPECT_TRUE(log.Contains("audioManager is null. event Boom"));
    EXPECT_FALSE(p->sourceController());
    Frames(2);
    EXPECT_TRUE(Played().empty());
}

TEST_F(PlayEventTest, AnEffectPlaysAndReportsItsEnd) {
    WriteSfx("Boom", 0.25f);
    Boot();
    auto* p = Make<PlayAudioEvent>([](PlayAudioEvent& x) {
        x.audioEventName = "Boom";
        x.playEventAt = At::OnStart;
    });
    int stopped = 0;
    p->OnStopped.Add([&] { ++stopped; });
    Frames(1);
    ASSERT_TRUE(p->sourceController());
    EXPECT_FALSE(p->isLoop());
    // One frame for the source to start and two for the 0.25 s of sound, with one to spare.
    Frames(4);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Boom"}));
    EXPECT_TRUE(p->isStopped());
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(AudioController::Instance()->nowPlaying.empty());

    p->SetAudioEventName("Nothing");
    p->Activate();  // unknown name: stays idle
    // A failed play also clears the state of the one before: the component holds no source, and
    // isStopped, true a moment ago, is false again.
    EXPECT_FALSE(p->sourceController());
    EXPECT_FALSE(p->isStopped());
}

TEST_F(PlayEventTest, MusicPlaysWithTheDefaultFade) {
    WriteMusic("Theme", 10.0f);
    Boot([](AudioController& c) { c.musicChangeFadeTime = 0.5f; });
    auto* p = Make<PlayAudioEvent>([](PlayAudioEvent& x) {
        x.audioEventName = "Theme";
        x.isMusic = true;
    });
    p->Activate();
    AudioController* ac = AudioController::Instance();
    ASSERT_EQ(ac->CurrentMusic()->name(), "Theme");
    Frames(1);
    // The event's volume is the default 1, so 0.125 s of 0.5 s gives 0.25.
    EXPECT_NEAR(ac->soundtrackSource->source->volume(), 0.25f, 1e-5f);  // one frame into a 0.5 s fade-in
    p->Activate();  // the same track is left alone
    EXPECT_EQ(Played(), (std::vector<std::string>{"Theme"}));
}

TEST_F(PlayEventTest, ALoopingEffectComesBackOnANewSourceUntilStopped) {
    WriteSfx("Engine", 1.0f, R"(, "loop": true)");
    WriteSfx("Other", 1.0f);
    // With room for one effect, the next PlaySFX has to take the source that is already playing.
    AudioController* ac = Boot([](AudioController& c) { c.sfxMaxSources = 1; });
    auto* p = Make<PlayAudioEvent>([](PlayAudioEvent& x) { x.audioEventName = "Engine"; });
    p->Activate();
    Frames(1);
    AudioSourceController* first = p->sourceController();
    ASSERT_TRUE(first);
    EXPECT_TRUE(p->isLoop());

    // Recycled by another effect: the loop starts again at once on another source.
    AudioSourceController* other = ac->PlaySFX("Other");
    // Taking over the source stops the loop on it first. That stop reaches the component's
    // handler, which starts "Engine" on another source before "Other" plays on the first.
    EXPECT_EQ(other, first);
    AudioSourceController* second = p->sourceController();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->audio->name(), "Engine");
    EXPECT_EQ(other->audio->name(), "Other");
    EXPECT_EQ(second->onStopped.size(), 2u);  // the controller's handler and the loop's, once each

    // A stop-all cannot end it either.
    ac->StopAllSFX();
    // Stopping raises the same event as recycling, so the handler has already started the loop
    // again when StopAllSFX returns.
    ASSERT_TRUE(p->sourceController());
    EXPECT_TRUE(p->sourceController()->IsPlaying());

    // Only the component's own Stop ends the loop, because it is not answered with a new start.
    p->Stop();
    EXPECT_TRUE(p->isStopped());
    EXPECT_TRUE(ac->nowPlaying.empty());
    // Counted after the stop. Recycling and stop-all, which both revived the loop before, must now
    // leave the number as it is.
    std::size_t loops = rec().Of(AudioRecordKind::Play, "Engine").size();
    ac->PlaySFX("Other");
    ac->StopAllSFX();
    Frames(4);
    EXPECT_EQ(rec().Of(AudioRecordKind::Play, "Engine").size(), loops);  // it stays stopped
    EXPECT_TRUE(ac->nowPlaying.empty());
}

TEST_F(PlayEventTest, OnlyTheHeldSourcesEndStopsTheComponent) {
    WriteSfx("Boom", 1.0f);
    Boot();
    auto* p = Make<PlayAudioEvent>([](PlayAudioEvent& x) { x.audioEventName = "Boom"; });
    int stopped = 0;
    p->OnStopped.Add([&] { ++stopped; });
    p->Activate();
    Frames(4);
    AudioSourceController* first = p->sourceController();
    p->Activate();  // a second play, 0.5 s later, on another source
    AudioSourceController* second = p->sourceController();
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    // Taking the second source removed the component's handler from the first, so the end of the
    // first sound can no longer reach it.
    EXPECT_EQ(first->onStopped.size(), 1u);  // the audio controller's handler only
    // The first sound starts in frame 1 and ends in frame 9, the second starts in frame 5 and ends
    // in frame 13. Ten frames have now passed, so just the first is over; after four more both
    // are.
    Frames(6);
    EXPECT_FALSE(first->IsPlaying());  // the first sound is over
    EXPECT_TRUE(second->IsPlaying());  // and does not cut the second short
    EXPECT_EQ(stopped, 0);
    Frames(4);
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(p->isStopped());
}

TEST_F(PlayEventTest, ASourceLetGoCarriesNoHandlerToItsNextSound) {
    WriteSfx("Boom", 1.0f);
    WriteSfx("Other", 0.5f);
    AudioController* ac = Boot();
    auto* p = Make<PlayAudioEvent>([](PlayAudioEvent& x) { x.audioEventName = "Boom"; });
    p->Activate();
    Frames(1);
    AudioSourceController* first = p->sourceController();
    p->Activate();
    p->Stop();  // the second sound stops; the first plays on, no longer the component's
    // Long enough for the first sound, which runs for 1 s, to end and its source to go back to the
    // pool.
    Frames(12);
    ASSERT_FALSE(first->IsPlaying());
    EXPECT_TRUE(first->onStopped.empty());  // back in the pool with nothing attached

    // The first source came back after the second, so the pool hands it out next.
    AudioSourceController* other = ac->PlaySFX("Other");  // an unrelated sound on that pooled source
    ASSERT_EQ(other, first);
    p->Activate();
    AudioSourceController* held = p->sourceController();
    ASSERT_TRUE(held);
    // "Other" lasts 0.5 s and is over by now, while "Boom", started at the same time, has about
    // 0.4 s left.
    Frames(6);
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_TRUE(held->IsPlaying());  // the unrelated sound's end leaves the component's sound alone
    EXPECT_FALSE(p->isStopped());
}

TEST_F(PlayEventTest, StopOnDisable) {
    // A looping effect does not end by itself, so the stop seen below can come only from the
    // disabling.
    WriteSfx("Engine", 1.0f, R"(, "loop": true)");
    Boot();
    auto* p = Make<PlayAudioEvent>([](PlayAudioEvent& x) {
        x.audioEventName = "Engine";
        x.stopOnDisable = true;
    });
    p->Activate();
    Frames(1);
    p->SetEnabled(false);
    EXPECT_TRUE(p->isStopped());
    Frames(1);
    EXPECT_TRUE(AudioController::Instance()->nowPlaying.empty());
}

TEST(PlayAudioEventDistance, FactorFallsFromOneAtTheListenerToZeroAtTheAudibleDistance) {
    struct Case {
        float distance, max, factor;
    };
    // The factor is 1 - distance / max, held at 0 beyond the maximum: 5 of 10 gives 0.5, 12 of 10
    // gives 0. A maximum of zero or less gives 0 even at distance 0, where the division would have
    // no result.
    const Case cases[] = {{0, 10, 1}, {5, 10, 0.5f}, {10, 10, 0}, {12, 10, 0}, {5, 0, 0}, {0, 0, 0}, {3, -1, 0}};
    for (auto& c : cases)
        EXPECT_FLOAT_EQ(PlayAudioEvent::DistanceFactor(c.distance, c.max), c.factor) << c.distance << " " << c.max;
}

TEST_F(PlayEventTest, DistanceScalesTheVolumeInTheXYPlaneAndFollowsTheObject) {
    WriteSfx("Buzz", 5.0f, R"(, "volume": 0.8, "loop": true)");
    AudioController* ac = Boot([](AudioController& c) { c.gameplayAudibleSoundMaxDistance = 10; });
    ac->audioListener->SetPosition({1, 1, -10});
    auto* p = Make<PlayAudioEvent>([](PlayAudioEvent& x) {
        x.audioEventName = "Buzz";
        x.lerpSoundOnPlayerDistance = true;
        x.updateLerpRuntime = true;
    });
    // The offsets from the listener are 3 and 4, so the distance is 5. The 40 units in Z are left
    // out; counted, they would put the object far out of range.
    p->transform()->SetPosition({4, 5, 30});  // 5 units away in X-Y
    p->Activate();
    AudioSourceController* sc = p->sourceController();
    ASSERT_TRUE(sc);
    // Half of the event's 0.8, set by the play itself before any frame has run.
    EXPECT_FLOAT_EQ(sc->source->volume(), 0.4f);
    p->transform()->SetPosition({13, 1, 0});  // 12 units: silent
    Frames(1);
    EXPECT_FLOAT_EQ(sc->source->volume(), 0.0f);
    p->updateLerpRuntime = false;
    // Right at the listener the volume would be the full 0.8, so staying at 0 shows that the
    // position is no longer read.
    p->transform()->SetPosition({1, 1, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(sc->source->volume(), 0.0f);  // not followed any more
}
