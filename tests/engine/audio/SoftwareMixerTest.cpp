#include <gtest/gtest.h>

#include <cmath>

#include "AudioFixture.h"
#include "engine/audio/SoftwareMixer.h"

using namespace engine;
using testaudio::FlatClip;

namespace {
std::shared_ptr<AudioClip> Clip(std::vector<float> samples, int channels, int rate) {
    PcmData p;
    p.sampleRate = rate;
    p.channels = channels;
    p.samples = std::move(samples);
    return std::make_shared<AudioClip>("clip", std::move(p));
}
std::vector<float> Render(SoftwareMixer& m, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * m.outputChannels());
    m.Render(out.data(), frames);
    return out;
}
}  // namespace

TEST(SoftwareMixer, ResamplesByPitchAndSampleRate) {
    // A ramp 0, 0.1, ... 0.7 at 1000 Hz, mixed to mono at 2000 Hz: pitch 1 steps half a sample per frame
    // (interpolated); pitch 2 steps one sample per frame and runs out twice as fast.
    auto ramp = Clip({0, .1f, .2f, .3f, .4f, .5f, .6f, .7f}, 1, 1000);
    struct Case {
        float pitch;
        std::vector<float> expect;
        int framesUntilDone;
    };
    const Case cases[] = {
        {1.0f, {0, .05f, .1f, .15f, .2f, .25f}, 16},
        {2.0f, {0, .1f, .2f, .3f, .4f, .5f}, 8},
        {0.5f, {0, .025f, .05f, .075f, .1f, .125f}, 32},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        SoftwareMixer m(2000, 1);
        auto& v = m.Start(1, 1, ramp, 0);
        v.pitch = c.pitch;
        auto out = Render(m, 6);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i], c.expect[i], 1e-6f) << i;
        Render(m, c.framesUntilDone - 7);
        EXPECT_FALSE(m.Find(1)->finished);
        Render(m, 1);
        EXPECT_TRUE(m.Find(1)->finished);
        EXPECT_EQ(Render(m, 4), std::vector<float>(4, 0.0f));  // a finished voice is silent
    }
}

TEST(SoftwareMixer, ChannelsGainPauseLoopAndStartPoint) {
    auto stereo = Clip({0.2f, -0.4f, 0.2f, -0.4f}, 2, 100);
    auto mono = FlatClip("m", 1.0f, 0.3f, 100);
    SoftwareMixer m(100, 2);
    m.Start(1, 1, stereo, 0).gain = 0.5f;
    auto& mv = m.Start(2, 1, mono, 0.5);  // half-way in
    mv.paused = true;
    auto out = Render(m, 2);
    EXPECT_NEAR(out[0], 0.1f, 1e-6f);
    EXPECT_NEAR(out[1], -0.2f, 1e-6f);
    EXPECT_TRUE(m.Find(1)->finished);
    EXPECT_NEAR(m.Find(2)->seconds(), 0.5, 1e-9);  // paused: held in place

    m.Find(2)->paused = false;
    out = Render(m, 1);
    EXPECT_NEAR(out[0], 0.3f, 1e-6f);  // mono reaches both sides
    EXPECT_NEAR(out[1], 0.3f, 1e-6f);

    m.Find(2)->loop = true;
    Render(m, 149);
    EXPECT_FALSE(m.Find(2)->finished);
    EXPECT_NEAR(m.Find(2)->seconds(), 0.0, 1e-9);  // 0.5 + 1.5 s wrapped around a 1 s clip

    SoftwareMixer monoOut(100, 1);
    monoOut.Start(1, 1, stereo, 0);
    EXPECT_NEAR(Render(monoOut, 1)[0], -0.1f, 1e-6f);  // stereo folds down to the mean
}

TEST(SoftwareMixer, SumsVoicesAndLimitsLevelsAboveUnity) {
    SoftwareMixer m(100, 1);
    m.Start(1, 1, FlatClip("a", 1, 0.3f, 100), 0);
    m.Start(2, 1, FlatClip("b", 1, 0.2f, 100), 0);
    EXPECT_NEAR(Render(m, 1)[0], 0.5f, 1e-6f);  // below the ceiling: untouched
    EXPECT_EQ(m.limiterGain(), 1.0f);

    // A narrator at +10 dB (gain 3.16) on a loud clip: the whole mix is turned down to the ceiling at once.
    m.Start(3, 1, FlatClip("c", 1, 0.9f, 100), 0).gain = 3.1623f;
    EXPECT_NEAR(Render(m, 1)[0], SoftwareMixer::kCeiling, 1e-5f);
}

TEST(SoftwareMixer, TheLimiterKeepsEveryPeakUnderTheCeilingAndGivesTheLevelBack) {
    // One second of a loud sum of two sines (up to 2.4 times full scale) over two seconds of a quiet one, at
    // 48 kHz: no sample passes the ceiling while the loud part plays, and within a second after it the quiet
    // voice is back at its own level.
    const int rate = 48000;
    std::vector<float> loud, quiet;
    for (int i = 0; i < 2 * rate; ++i) {
        const float t = static_cast<float>(i) / rate;
        if (i < rate) loud.push_back(1.2f * std::sin(2 * 3.14159265f * 220 * t) + 1.2f * std::sin(2 * 3.14159265f * 331 * t));
        quiet.push_back(0.3f * std::sin(2 * 3.14159265f * 440 * t));
    }
    SoftwareMixer m(rate, 2);
    m.Start(1, 1, Clip(loud, 1, rate), 0);
    m.Start(2, 1, Clip(quiet, 1, rate), 0);
    std::vector<float> out = Render(m, rate);
    float peak = 0;
    for (std::size_t f = 0; f < out.size() / 2; ++f) {
        ASSERT_EQ(out[2 * f], out[2 * f + 1]);
        peak = std::max(peak, std::fabs(out[2 * f]));
    }
    EXPECT_LE(peak, SoftwareMixer::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.85f);  // turned down, not squashed to a whisper
    EXPECT_LT(m.limiterGain(), 0.5f);

    out = Render(m, rate);
    EXPECT_GT(m.limiterGain(), 0.98f);
    const std::size_t late = rate - 100;
    EXPECT_NEAR(out[2 * late], quiet[rate + late] * m.limiterGain(), 1e-4f);
}

TEST(SoftwareMixer, VoicesComeAndGoByKey) {
    SoftwareMixer m(100, 2);
    m.Start(1, 7, FlatClip("a", 1), 0);
    m.Start(2, 8, FlatClip("b", 1), 0);
    EXPECT_EQ(m.Find(1)->playId, 7u);
    m.Start(1, 9, FlatClip("c", 1), 0.25);
    EXPECT_EQ(m.Find(1)->playId, 9u);
    EXPECT_NEAR(m.Find(1)->seconds(), 0.25, 1e-9);
    m.RemoveUnless([](std::uint64_t k) { return k == 2; });
    EXPECT_EQ(m.Find(1), nullptr);
    EXPECT_EQ(m.size(), 1u);
    EXPECT_THROW(SoftwareMixer(0, 2), std::invalid_argument);
    EXPECT_THROW(SoftwareMixer(100, 3), std::invalid_argument);
}
