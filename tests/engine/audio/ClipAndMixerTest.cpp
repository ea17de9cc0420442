/*
 * Checks how audio clips and mixers are read from resource files and how mixer levels behave once
 * set. Tests write their files to the scratch folder, load them by path without an extension, and
 * inspect the object or the logged error. Two separate stores are involved for clips: the engine's
 * resource cache, which returns the same object, and the decoded samples, which outlive that cache
 * as long as the file's bytes are unchanged.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "OggBytes.h"
#include "WavBytes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"

using namespace engine;
using testaudio::AudioTest;

TEST_F(AudioTest, ClipsLoadByResourcePathFromWavOrOgg) {
    WriteResource("Audio/SFX/Beep.wav", testaudio::MakeWav(testaudio::Sine(4000, 440, 8000), {.rate = 8000}));
    // Samples are interleaved: 2 * 11025 values are 11025 stereo frames, or 0.5 s at 22050 Hz. The
    // WAV is 4000 samples at 8000 Hz, also 0.5 s.
    std::vector<float> stereo(2 * 11025, 0.25f);
    WriteResource("Audio/Music/Loop.ogg", testaudio::MakeOgg(stereo, 2, 22050));

    auto beep = Resources::Load<AudioClip>("Audio/SFX/Beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name(), "Beep");
    EXPECT_FLOAT_EQ(beep->length(), 0.5f);
    EXPECT_EQ(beep->frequency(), 8000);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/SFX/Beep"), beep);  // the same instance again

    auto loop = Resources::Load<AudioClip>("Audio/Music/Loop");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->channels(), 2);
    EXPECT_NEAR(loop->length(), 0.5f, 1e-4f);

    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/SFX/Nothing"));
    EXPECT_TRUE(log.entries().empty());  // a missing clip is no error
}

TEST_F(AudioTest, UnreadableClipIsNoneWithItsReasonLogged) {
    // The explicit length of 20 is needed because the header holds zero bytes; without it the
    // string would end at the first one.
    WriteResource("Audio/SFX/Broken.wav", std::string("RIFF\x10\0\0\0WAVEjunkjunk", 20));
    WriteResource("Audio/SFX/Text.ogg", "just text");
    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/SFX/Broken"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/SFX/Text"));
    auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Errors come in load order, one for each failed file, with the reason given.
    EXPECT_EQ(errors[0], "Audio clip 'Broken' could not be read: no format chunk");
    EXPECT_EQ(errors[1], "Audio clip 'Text' could not be read: neither a WAV nor an Ogg Vorbis file");
}

TEST_F(AudioTest, AFileLoadedAgainSharesItsDecodedSamplesUntilItsBytesChange) {
    std::vector<float> mono(8000, 0.25f);
    WriteResource("Audio/SFX/Tone.ogg", testaudio::MakeOgg(mono, 1, 8000));
    auto first = Resources::Load<AudioClip>("Audio/SFX/Tone");
    ASSERT_TRUE(first);
    // A copy, not a reference, so the later comparisons would notice if the shared buffer were
    // altered.
    const std::vector<float> firstSamples = first->data();

    // A fresh resource cache, as the next engine of the process starts with: a new clip over the same samples.
    eng.resources().UnloadAll();
    auto again = Resources::Load<AudioClip>("Audio/SFX/Tone");
    ASSERT_TRUE(again);
    // The clip object is new, but the equal data pointers checked next prove that both clips use
    // one sample buffer.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->data().data(), first->data().data());
    EXPECT_EQ(again->data(), firstSamples);

    // Other bytes at the same path are decoded, never answered with the kept samples.
    std::vector<float> stereo(2 * 4000, -0.5f);
    WriteResource("Audio/SFX/Tone.ogg", testaudio::MakeOgg(stereo, 2, 8000));
    // Without emptying the cache, Load would return the existing clip and the new bytes would not
    // be looked at.
    eng.resources().UnloadAll();
    auto changed = Resources::Load<AudioClip>("Audio/SFX/Tone");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->channels(), 2);
    // 4000 stereo frames at 8000 Hz last 0.5 s, against 1 s for the earlier mono file, so stale
    // samples would show here.
    EXPECT_NEAR(changed->length(), 0.5f, 1e-3f);
    EXPECT_EQ(first->data(), firstSamples);  // clips already out keep their sound

    // Bytes that no longer decode are an error again, not the samples decoded before.
    WriteResource("Audio/SFX/Tone.ogg", "OggS but nothing after");
    eng.resources().UnloadAll();
    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/SFX/Tone"));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

// Gain is 10^(dB/20), with -80 dB and below treated as silence and anything above 20 dB held at a
// gain of 10. So -20 gives 0.1, while -79.9 is still just audible to the formula at about 0.0001.
TEST(AudioMixerGroup, DecibelsToGain) {
    struct Case {
        float dB, gain;
    };
    const Case cases[] = {{-80, 0}, {-120, 0}, {-79.9f, 1.0116e-4f}, {-20, 0.1f}, {-6.0206f, 0.5f}, {0, 1},
                          {6.0206f, 2}, {10, 3.16228f}, {20, 10}, {35, 10}};
    // The tolerance scales with the expected gain; the small constant keeps it above zero for the
    // silent cases.
    for (auto& c : cases) EXPECT_NEAR(AudioMixerGroup::DecibelsToGain(c.dB), c.gain, c.gain * 1e-4f + 1e-9f) << c.dB;
    EXPECT_EQ(AudioMixerGroup::DecibelsToGain(std::nanf("")), 0.0f);
}

TEST_F(AudioTest, MixerLevelsAreExposedClampedAndRecorded) {
    AudioMixer mixer("Master", {{"Music", "MusicVolume", 0}, {"SFX", "SFXVolume", -3}, {"Narrator", "NarratorVolume", 10},
                                {"Hidden", "", 0}});
    float v = 1;
    ASSERT_TRUE(mixer.GetFloat("SFXVolume", v));
    EXPECT_EQ(v, -3);
    // Levels are looked up by parameter name, and "Hidden" is only the name of a group.
    EXPECT_FALSE(mixer.GetFloat("Hidden", v));

    eng.Step(0.25f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80));
    EXPECT_EQ(mixer.FindGroup("Music")->gain(), 0.0f);
    // Equal to the level the group started with, yet it still counts as a recorded change below.
    EXPECT_TRUE(mixer.SetFloat("NarratorVolume", 10));
    EXPECT_NEAR(mixer.FindGroup("Narrator")->gain(), 3.16228f, 1e-4f);
    // Out-of-range levels are accepted and clamped to -80..20 dB, so the call succeeds even though
    // -200 is stored as -80.
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -200));
    mixer.GetFloat("SFXVolume", v);
    EXPECT_EQ(v, -80);
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", 50));
    mixer.GetFloat("SFXVolume", v);
    EXPECT_EQ(v, 20);

    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
    // A value that is not a number is refused rather than clamped, and the previous level stays.
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
    mixer.GetFloat("MusicVolume", v);
    EXPECT_EQ(v, -80);  // the bad value changed nothing
    EXPECT_TRUE(log.Contains("level 'MusicVolume' is not a number"));

    auto levels = recorder().Of(AudioRecordKind::Level);
    // Only the four accepted calls are recorded; initial levels and refused calls are not.
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0].parameter, "MusicVolume");
    EXPECT_EQ(levels[0].mixer, "Master");
    EXPECT_EQ(levels[0].value, -80);
    EXPECT_DOUBLE_EQ(levels[0].time, 0.25);
    // The record holds the clamped levels, not the -200 and 50 that were passed in.
    EXPECT_EQ(recorder().Levels("SFXVolume"), (std::vector<float>{-80, 20}));
    EXPECT_EQ(recorder().LastLevel("NarratorVolume"), 10);
    EXPECT_FALSE(recorder().LastLevel("NoSuchVolume"));
}

TEST(AudioMixer, RefusesDuplicateNames) {
    // Group names must be unique, and so must parameter names, because both serve as lookup keys.
    // The first mixer repeats a group and the second a parameter.
    EXPECT_THROW(AudioMixer("M", {{"A", "x", 0}, {"A", "y", 0}}), std::invalid_argument);
    EXPECT_THROW(AudioMixer("M", {{"A", "x", 0}, {"B", "x", 0}}), std::invalid_argument);
}

TEST_F(AudioTest, MixerLoadsAsAResource) {
    WriteResource("Audio/Main.mixer.json",
                  R"({"groups": [{"name": "Music", "parameter": "MusicVolume", "level": -5}, {"name": "SFX"}]})");
    // A group without a name makes the whole mixer unreadable, whereas a missing level simply
    // defaults to 0, as for SFX above.
    WriteResource("Audio/Bad.mixer.json", R"({"groups": [{"parameter": "x"}]})");
    auto m = Resources::Load<AudioMixer>("Audio/Main");
    ASSERT_TRUE(m);
    // The mixer takes its name from the file, and its groups report that same name.
    EXPECT_EQ(m->name(), "Main");
    ASSERT_EQ(m->groups().size(), 2u);
    EXPECT_EQ(m->FindGroup("Music")->levelDb(), -5);
    EXPECT_EQ(m->FindGroup("SFX")->levelDb(), 0);
    EXPECT_EQ(m->FindGroup("Music")->mixerName(), "Main");
    EXPECT_EQ(Resources::Load<AudioMixer>("Audio/Main"), m);
    EXPECT_FALSE(Resources::Load<AudioMixer>("Audio/Bad"));
    EXPECT_TRUE(log.Contains("Mixer 'Bad' could not be read"));
    EXPECT_FALSE(Resources::Load<AudioMixer>("Audio/None"));
}
