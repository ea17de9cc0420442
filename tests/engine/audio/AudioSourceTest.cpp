/*
 * Checks audio sources through what they report and what the recording backend logs, without
 * opening a sound device. A source is given a clip and driven by calls or engine steps; the tests
 * then compare its playing state and position with the recorded events. Calls that change nothing
 * must leave no record, so the exact event lists matter as much as the final state.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <SDL2/SDL.h>

using namespace engine;
using testaudio::AudioTest;
using testaudio::FlatClip;

namespace {
// Flattens the records to "Kind:clip" strings, so a whole sequence can be compared in one
// expectation.
std::vector<std::string> Kinds(const RecordingAudioBackend& r) {
    std::vector<std::string> out;
    for (auto& e : r.records()) out.push_back(std::string(ToString(e.kind)) + ":" + e.clip);
    return out;
}
}  // namespace

class AudioSourceTest : public AudioTest {
protected:
    // Declaration order matters: the engine in the base fixture comes first, then the object, then
    // the source added to it.
    GameObject* go = GameObject::Create("Speaker");
    AudioSource* src = go->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, VolumeAndPitchStayInRange) {
    struct Case {
        float in, volume, pitch;
    };
    // Volume is held to 0..1 and pitch to 0..3, so an input of 7 gives 1 and 3. A volume that is
    // not a number becomes 0.
    const Case cases[] = {{0.5f, 0.5f, 0.5f}, {-1, 0, 0}, {2, 1, 2}, {7, 1, 3}, {std::nanf(""), 0, 2}};
    for (auto& c : cases) {
        // Resets the pitch for each case, so the value left in place by the last input is known to
        // be 2 and does not depend on the case before.
        src->SetPitch(2);
        src->SetVolume(c.in);
        src->SetPitch(c.in);
        EXPECT_EQ(src->volume(), c.volume) << c.in;
        EXPECT_EQ(src->pitch(), c.pitch) << c.in;  // a pitch that is not a number leaves it as it was
    }
}

TEST_F(AudioSourceTest, PlayStopPauseAreRecordedWithTheGameTime) {
    auto mixer = std::make_shared<AudioMixer>("M", std::vector<AudioMixerGroupSettings>{{"SFX", "SFXVolume", 0}});
    src->SetClip(FlatClip("Ding", 2.0f));
    src->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    src->SetVolume(0.7f);
    src->SetPitch(1.5f);
    eng.Step(0.25f);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    src->Pause();  // already paused: nothing
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    src->UnPause();
    src->Stop();
    src->Stop();  // already stopped: nothing
    src->UnPause();
    EXPECT_FALSE(src->isPlaying());
    // Seven calls leave four records: the second Pause, the second Stop and the UnPause after Stop
    // change nothing.
    EXPECT_EQ(Kinds(recorder()), (std::vector<std::string>{"Play:Ding", "Pause:Ding", "UnPause:Ding", "Stop:Ding"}));
    // The Play record carries the settings in force at that moment, along with the time reached by
    // the 0.25 s step.
    auto play = recorder().records().front();
    EXPECT_DOUBLE_EQ(play.time, 0.25);
    EXPECT_EQ(play.source, "Speaker");
    EXPECT_EQ(play.sourceId, src->GetInstanceID());
    EXPECT_FLOAT_EQ(play.volume, 0.7f);
    EXPECT_FLOAT_EQ(play.pitch, 1.5f);
    EXPECT_EQ(play.group, "SFX");
}

// Position moves by real frame time multiplied by pitch. At pitch 2 the first 0.1 s gives 0.2, the
// pause adds nothing, 0.3 s more gives 0.8, and the last 0.1 s reaches the 1 s end.
TEST_F(AudioSourceTest, PlaybackAdvancesWithRealTimeTimesPitchAndEndsOnItsOwn) {
    src->SetClip(FlatClip("Tone", 1.0f));
    src->SetPitch(2.0f);
    Time::SetTimeScale(0.0f);  // sound is not slowed by the game clock
    src->Play();
    eng.Step(0.1f);
    EXPECT_NEAR(src->time(), 0.2f, 1e-5f);
    src->Pause();
    eng.RunFor(1.0, 0.1f);
    EXPECT_NEAR(src->time(), 0.2f, 1e-5f);  // a paused source holds its place
    src->UnPause();
    eng.RunFor(0.3, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.8f, 1e-4f);
    eng.Step(0.1f);
    EXPECT_FALSE(src->isPlaying());
    // Ending by itself rewinds the source and records a single End, not a Stop.
    EXPECT_EQ(src->time(), 0.0f);
    EXPECT_EQ(recorder().Of(AudioRecordKind::End, "Tone").size(), 1u);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndNeverEnds) {
    src->SetClip(FlatClip("Hum", 0.5f));
    src->SetLoop(true);
    src->Play();
    // 1.2 s over a 0.5 s clip is two full passes with 0.2 s left over; wrapping records no End.
    eng.RunFor(1.2, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.2f, 1e-4f);
    EXPECT_TRUE(recorder().Of(AudioRecordKind::End).empty());
}

TEST_F(AudioSourceTest, SourcesThatCannotPlay) {
    src->Play();  // no clip
    EXPECT_FALSE(src->isPlaying());
    src->SetClip(FlatClip("Tone", 1.0f));
    src->SetEnabled(false);
    // The clip is now set, so being disabled is the only thing that prevents playback; the error
    // names the game object.
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source: Speaker"));
    EXPECT_TRUE(recorder().records().empty());
}

TEST_F(AudioSourceTest, DeactivatingOrChangingTheClipStops) {
    src->SetClip(FlatClip("A", 1.0f));
    src->Play();
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    go->SetActive(true);
    EXPECT_FALSE(src->isPlaying());  // nothing resumes by itself
    src->Play();
    src->SetClip(FlatClip("B", 1.0f));
    EXPECT_FALSE(src->isPlaying());
    // Each stop is recorded under the clip that was playing, so assigning B still logs "Stop:A".
    EXPECT_EQ(Kinds(recorder()), (std::vector<std::string>{"Play:A", "Stop:A", "Play:A", "Stop:A"}));
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheRegistry) {
    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    // Sources are listed in order of creation.
    EXPECT_EQ(audio.sources(), (std::vector<AudioSource*>{src, other}));
    Object::Destroy(go);
    // After this step the registry must have dropped the destroyed source, since it hands out raw
    // pointers. `src` must not be used from here on.
    eng.Step(0.01f);
    EXPECT_EQ(audio.sources(), (std::vector<AudioSource*>{other}));
}

TEST_F(AudioTest, TheActiveListenerGivesThePosition) {
    EXPECT_EQ(AudioListener::Active(), nullptr);
    // Created first but disabled, so the lookup has to pass over it and find the camera's
    // listener.
    auto* off = GameObject::Create("Off")->AddComponent<AudioListener>();
    off->SetEnabled(false);
    auto* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({1, 2, -10});
    auto* ears = cam->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Active(), ears);
    EXPECT_EQ(ears->position(), Vector3(1, 2, -10));
}

TEST_F(AudioTest, HeadlessRunsGetTheRecorderAndOpenNoDevice) {
    EXPECT_NE(audio.backendAs<RecordingAudioBackend>(), nullptr);
    // The temporary backend lives until the end of the full expression, so the cast pointer may be
    // compared but not kept.
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(AudioSystem::CreateBackend(true).get()), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
