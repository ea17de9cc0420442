/*
 * Drives one source controller frame by frame and checks what it puts on its engine source, what
 * the recording backend hears and which events it raises. Play sets clip, volume, pitch and loop
 * on the source at once, while the sound itself starts from a routine that waits out the delay;
 * fades run beside that routine. Many checks therefore depend on the exact number of frames
 * stepped after a call. The counters run on through a test unless it resets them, so an expected
 * count includes earlier plays and stops.
 */
#include <gtest/gtest.h>

#include "AudioFrameworkFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

using namespace engine;
using testaudio::AudioFrameworkTest;
using vq::AudioEvent;
using vq::AudioSourceController;

/// One source controller on its own object, and counters of its events. Frames last 1/8 s so that game times
/// add up exactly.
class SourceControllerTest : public AudioFrameworkTest {
protected:
    // Wires the controller to its source by hand, with no pool or audio controller involved. The
    // handlers capture the fixture, so the counters can be read straight after a call.
    SourceControllerTest() {
        auto* go = GameObject::Create("Src");
        src = go->AddComponent<AudioSource>();
        sc = go->AddComponent<AudioSourceController>();
        sc->source = src;
        sc->onPlayed.Add([this](AudioSourceController*) { ++played; });
        sc->onStopped.Add([this](AudioSourceController*) { ++stopped; });
        sc->onPaused.Add([this](AudioSourceController*) { ++paused; });
        sc->onUnPaused.Add([this](AudioSourceController*) { ++unpaused; });
    }
    // The files are written first, since the load reads both the event and the clip it names.
    std::shared_ptr<AudioEvent> Sfx(const std::string& name, float seconds, const std::string& extra = "") {
        WriteSfx(name, seconds, extra);
        return Resources::Load<AudioEvent>("Audio/SFX/" + name);
    }
    // Hides the base version, whose default step of 0.1 s would break the frame counts in these
    // tests.
    void Frames(int n) { AudioFrameworkTest::Frames(n, kFrame); }

    static constexpr float kFrame = 0.125f;
    AudioSource* src;
    AudioSourceController* sc;
    int played = 0, stopped = 0, paused = 0, unpaused = 0;
};

TEST_F(SourceControllerTest, PlayPutsTheEventOnTheSourceAndStartsAfterTheDelay) {
    auto e = Sfx("Bell", 1.0f, R"(, "volume": 0.625, "pitch": 1.5, "delay": 0.25, "loop": true)");
    sc->Play(e, 0);
    // The played event is raised by Play itself, not when the sound is first heard two frames
    // later.
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(sc->IsPlaying());
    ASSERT_TRUE(src->clip());
    EXPECT_EQ(src->clip()->name(), "Bell");
    EXPECT_FLOAT_EQ(src->volume(), 0.625f);
    EXPECT_FLOAT_EQ(src->pitch(), 1.5f);
    EXPECT_TRUE(src->loop());  // readable at once, before the delay has passed
    EXPECT_EQ(src->outputAudioMixerGroup()->name(), "SFX");
    // One frame makes 0.125 s of the 0.25 s delay, the second completes it, hence the recorded
    // start at 0.25.
    Frames(1);
    EXPECT_FALSE(src->isPlaying());
    Frames(1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_DOUBLE_EQ(rec().Of(AudioRecordKind::Play).at(0).time, 0.25);
    sc->Play(nullptr, 0);  // none does nothing
    EXPECT_EQ(played, 1);
    EXPECT_EQ(sc->audio, e);
}

TEST_F(SourceControllerTest, ClipPitchAndDelayAreDrawnFromTheEngineGenerator) {
    WriteClip("Audio/SFX/A", 0.5f);
    WriteClip("Audio/SFX/B", 0.5f);
    WriteClip("Audio/SFX/C", 0.5f);
    WriteResource("Audio/SFX/Pick.json", R"({"clips": ["Audio/SFX/A", "Audio/SFX/B", "Audio/SFX/C"],
        "pitch": 1, "randomPitch": 0.5, "delay": 0.5, "randomDelay": 1})");
    auto e = Resources::Load<AudioEvent>("Audio/SFX/Pick");
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        // The expected values are drawn here in the order the controller draws them: clip, pitch,
        // delay. The generator is then seeded again so that Play sees the same numbers; one more
        // draw or a changed order in Play would shift the values that follow.
        engine::EffectsRandom::InitState(seed);
        int clip = engine::EffectsRandom::Range(0, 3);
        float pitch = 1 + engine::EffectsRandom::Range(-0.5f, 0.5f);
        float wait = 0.5f + engine::EffectsRandom::Range(0.0f, 1.0f);

        engine::EffectsRandom::InitState(seed);
        double start = Time::timeAsDouble();
        sc->Play(e, 0);
        EXPECT_EQ(sc->clipIndex, clip);
        EXPECT_EQ(src->clip(), e->Clips()[clip]);
        EXPECT_FLOAT_EQ(src->pitch(), pitch);
        // The longest possible wait is 0.5 + 1 = 1.5 s, so the limit of 3 s is reached only if the
        // source fails to start.
        eng.RunUntil([&] { return src->isPlaying(); }, 3.0, kFrame);
        double began = rec().records().back().time - start;
        // A source can start only on a frame, the first one at or after the wait: a wait of 0.6 s
        // starts at 0.625 s. The small tolerance absorbs float rounding.
        EXPECT_GE(began, wait - 1e-6);
        EXPECT_LT(began, wait + kFrame);
        // Stops without a fade, so the next seed begins with an idle controller.
        sc->Stop(0);
    }
}

TEST_F(SourceControllerTest, PitchStaysWithinItsBounds) {
    struct Case {
        float pitch, spread, low, high;
    };
    // Pitch 1 with spread 5 draws from -4 to 6, so about four in ten draws fall below 0.1 and
    // three in ten above 3; sixty plays reach both bounds all but surely. The other cases have no
    // spread and give a single value, clamped or left as it is.
    const Case cases[] = {{1, 5, 0.1f, 3}, {5, 0, 3, 3}, {-1, 0, 0.1f, 0.1f}, {0.5f, 0, 0.5f, 0.5f}};
    for (auto& c : cases) {
        // Built in memory without any clip: the pitch is still put on the source.
        auto e = std::make_shared<AudioEvent>("P", AudioEvent::Fields{.pitch = c.pitch, .randomPitch = c.spread});
        // Both start outside the allowed range, so the first play replaces them.
        float lo = 10, hi = -10;
        for (int i = 0; i < 60; ++i) {
            sc->Play(e, 0);
            lo = std::min(lo, src->pitch());
            hi = std::max(hi, src->pitch());
        }
        EXPECT_FLOAT_EQ(lo, c.low) << c.pitch << " " << c.spread;
        EXPECT_FLOAT_EQ(hi, c.high) << c.pitch << " " << c.spread;
    }
}

TEST_F(SourceControllerTest, AOneShotStopsAfterItsLengthOverPitch) {
    // 0.5 s at pitch 2 lasts 0.25 s, which is two frames after the one in which the source starts.
    auto e = Sfx("Pop", 0.5f, R"(, "pitch": 2)");
    sc->Play(e, 0);
    Frames(1);  // delay 0: the source starts in the next frame
    EXPECT_TRUE(src->isPlaying());
    Frames(1);
    EXPECT_TRUE(sc->IsPlaying());
    Frames(1);  // 0.25 s after the start
    EXPECT_FALSE(sc->IsPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(sc->audio);
    EXPECT_FALSE(src->clip());
    // Runs well past the end to show that the stop is not reported a second time.
    Frames(8);
    EXPECT_EQ(stopped, 1);
}

TEST_F(SourceControllerTest, SequencesPlayTheirClipsInOrder) {
    for (const char* c : {"S0", "S1", "S2"}) WriteClip(std::string("Audio/SFX/") + c, 0.25f);
    const std::string clips = R"("clips": ["Audio/SFX/S0", "Audio/SFX/S1", "Audio/SFX/S2"], "isSequence": true)";
    WriteResource("Audio/SFX/Seq.json", "{" + clips + R"(, "delay": 0.125})");
    WriteResource("Audio/SFX/SeqLoop.json", "{" + clips + R"(, "loop": true})");

    sc->Play(Resources::Load<AudioEvent>("Audio/SFX/Seq"), 0);
    Frames(20);
    EXPECT_EQ(Played(), (std::vector<std::string>{"S0", "S1", "S2"}));
    auto plays = rec().Of(AudioRecordKind::Play);
    EXPECT_DOUBLE_EQ(plays[1].time - plays[0].time, 0.375);  // each clip after its own delay
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(src->loop());

    // Only the recorder is emptied. The stop counter keeps its 1 from the first sequence, so the
    // same 1 at the end means that the looping one never stopped.
    rec().Clear();
    sc->Play(Resources::Load<AudioEvent>("Audio/SFX/SeqLoop"), 0);
    EXPECT_FALSE(src->loop());  // a looping sequence loops the list, not the clip
    // Even with no delay a clip starts one frame on, so each takes three frames, one of waiting
    // and two of sound. The starts fall on frames 1, 4, 7, 10, 13 and 16: six in 16 frames.
    Frames(16);
    EXPECT_EQ(Played(), (std::vector<std::string>{"S0", "S1", "S2", "S0", "S1", "S2"}));
    EXPECT_EQ(stopped, 1);
}

TEST_F(SourceControllerTest, ALoopingClipNeverStopsByItself) {
    sc->Play(Sfx("Hum", 0.25f, R"(, "loop": true)"), 0);
    // 5 s is twenty times the clip's length, yet one Play is recorded: the source loops the clip
    // and the controller does not start it again.
    Frames(40);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SourceControllerTest, FadesRunOnUnscaledTime) {
    auto e = Sfx("Swell", 10.0f, R"(, "volume": 0.8)");
    // Game time stands still from here on, so only unscaled time can move the fades.
    Time::SetTimeScale(0);
    sc->Play(e, 1.0f);
    EXPECT_TRUE(sc->IsFadingIn());
    std::vector<float> volumes;
    for (int i = 0; i < 5; ++i) {
        eng.Step(0.25f);
        volumes.push_back(src->volume());
    }
    // A fade of 1 s to volume 0.8 gains 0.2 with each step of 0.25 s. The fourth step arrives, and
    // the fifth shows that the volume stays there.
    EXPECT_NEAR(volumes[0], 0.2f, 1e-6f);
    EXPECT_NEAR(volumes[1], 0.4f, 1e-6f);
    EXPECT_NEAR(volumes[3], 0.8f, 1e-6f);
    EXPECT_NEAR(volumes[4], 0.8f, 1e-6f);
    EXPECT_FALSE(sc->IsFadingIn());

    // The fade-out takes its first step at once, with the last frame's time.
    sc->Stop(0.5f);
    sc->Stop(0.5f);  // a fade-out is running: nothing
    EXPECT_TRUE(sc->IsFadingOut());
    // Half of the 0.5 s fade is done already: 0.25 s from the last frame takes 0.8 down to 0.4.
    // The second Stop did not take another step, or this would be 0.
    EXPECT_NEAR(src->volume(), 0.4f, 1e-6f);
    eng.Step(0.25f);
    EXPECT_EQ(src->volume(), 0.0f);
    // The volume reaches zero one frame before the stop is reported.
    EXPECT_EQ(stopped, 0);
    eng.Step(0.25f);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(sc->IsPlaying());
    EXPECT_FALSE(src->isPlaying());
    Frames(8);
    EXPECT_EQ(stopped, 1);
}

TEST_F(SourceControllerTest, StopIsIgnoredWhenStoppedOrInactive) {
    sc->Stop(0);
    EXPECT_EQ(stopped, 0);
    sc->Play(Sfx("Long", 5.0f), 0);
    Frames(1);
    sc->gameObject()->SetActive(false);
    sc->Stop(0);
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(sc->IsPlaying());  // the engine source went quiet with its object, the controller was not told
}

TEST_F(SourceControllerTest, PauseHoldsOnlyPausableSourcesButAlwaysReports) {
    sc->Play(Sfx("Tune", 5.0f), 0);
    sc->Pause();  // not started yet (delay): nothing to pause
    EXPECT_EQ(paused, 1);
    Frames(1);
    sc->Pause();
    EXPECT_TRUE(src->isPaused());
    sc->UnPause();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(unpaused, 1);
    sc->SetCanBePaused(false);
    sc->Pause();
    EXPECT_TRUE(src->isPlaying());
    // Three calls, three reports, although only the second one held the source.
    EXPECT_EQ(paused, 3);
}

TEST_F(SourceControllerTest, VolumeAndPitchChangesFollowTheEvent) {
    sc->ChangeVolume(0.5f);  // no event: nothing
    EXPECT_EQ(src->volume(), 1.0f);
    auto e = Sfx("Spread", 5.0f, R"(, "volume": 0.8, "randomVolume": 0.4, "pitch": 1.5, "randomPitch": 0.25)");
    sc->Play(e, 0);
    // Seeded after Play, which makes draws of its own, and then again before the two changes. The
    // volume has to be changed before the pitch, as the expected values were drawn in that order.
    engine::EffectsRandom::InitState(11);
    // The factor is applied after the clamp: a draw of +0.3 gives 1.1, clamped to 1, and so 0.5
    // rather than 0.55.
    float v = std::clamp(0.8f + engine::EffectsRandom::Range(-0.4f, 0.4f), 0.0f, 1.0f) * 0.5f;
    float p = std::clamp(1.5f + 1.0f + engine::EffectsRandom::Range(-0.25f, 0.25f), 0.1f, 3.0f);
    engine::EffectsRandom::InitState(11);
    sc->ChangeVolume(0.5f);
    sc->ChangeStandardPitchByDelta(1.0f);
    EXPECT_FLOAT_EQ(src->volume(), v);
    EXPECT_FLOAT_EQ(src->pitch(), p);
}

// Stopping does not end the play routine: a source stopped during its delay is told to play when the delay
// ends (with its clip gone, nothing sounds), and the routine's clip-end step finds the stop reported already.
TEST_F(SourceControllerTest, StopDuringTheDelayLeavesThePlayRoutineRunning) {
    sc->Play(Sfx("Late", 0.5f, R"(, "delay": 0.5)"), 0);
    Frames(1);
    sc->Stop(0);
    EXPECT_EQ(stopped, 1);
    // Nine frames in all go past the end of the delay at 0.5 s and past the point where the clip
    // would have ended.
    Frames(8);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(stopped, 1);
}

// A one-shot faded out reports its stop once, whether the fade or the clip ends first; a sequence being faded
// out starts no further clip. Either way the source can be played and stopped again.
TEST_F(SourceControllerTest, AFadedOutOneShotReportsItsStopOnce) {
    WriteClip("Audio/SFX/Part1", 0.5f);
    WriteClip("Audio/SFX/Part2", 0.5f);
    WriteResource("Audio/SFX/Parts.json",
                  R"({"clips": ["Audio/SFX/Part1", "Audio/SFX/Part2"], "mixerGroup": "SFX", "isSequence": true})");
    struct Case {
        const char* name;
        std::shared_ptr<AudioEvent> event;
        float fade;
        int stoppedAtFrame;  // frames after the stop, at 1/8 s
    };
    // The stop is reported when the fade is over, even if the clip runs out sooner: 0.25 s is 2
    // frames, 2 s is 16 and 1 s is 8. "Long" has only about 0.9 s left when its 2 s fade begins.
    const Case cases[] = {
        {"fade ends first", Sfx("Short", 1.0f, R"(, "volume": 0.5)"), 0.25f, 2},
        {"clip ends first", Sfx("Long", 1.0f, R"(, "volume": 0.5)"), 2.0f, 16},
        {"sequence", Resources::Load<AudioEvent>("Audio/SFX/Parts"), 1.0f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.event);
        stopped = 0;
        sc->Play(c.event, 0);
        Frames(2);  // a quarter into the sound
        // Counted once the sound is running, so that a further clip started during or after the
        // fade would raise the number.
        const std::size_t plays = Played().size();
        sc->Stop(c.fade);
        Frames(c.stoppedAtFrame - 1);
        EXPECT_EQ(stopped, 0);
        Frames(1);
        EXPECT_EQ(stopped, 1);
        EXPECT_FALSE(sc->IsPlaying());
        // 3 s more outlast the clips and fades used here, so a late second report would be caught.
        Frames(24);
        EXPECT_EQ(stopped, 1);
        EXPECT_EQ(Played().size(), plays);
        EXPECT_FALSE(sc->IsFadingOut());
    }
}
