/*
 * Checks OggReader::Decode against streams that MakeOgg encodes in memory. Vorbis is lossy, so the
 * decoded audio is judged by rate, frame count, zero crossings and peak level, within tolerances
 * where needed, not sample by sample. Damaged or foreign bytes must come back as an error in the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OggBytes.h"
#include "engine/audio/OggReader.h"

using namespace engine;

namespace {
// Channel 0 carries the sine and a second channel its negation, so the two samples of a stereo
// frame sum to zero.
std::vector<float> SineF(int frames, double hz, int rate, int channels, float amplitude) {
    std::vector<float> v(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            v[i * channels + c] = static_cast<float>((c == 0 ? amplitude : -amplitude) * std::sin(2 * M_PI * hz * i / rate));
    return v;
}

/// Rising zero crossings of one channel.
int Crossings(const std::vector<float>& s, int channels, int channel) {
    int n = 0;
    // Starts at the second frame because each step looks one frame back. The sine's own start at 0
    // is therefore not counted: one second of 441 Hz gives about 440.
    for (std::size_t i = channels; i < s.size(); i += channels)
        if (s[i - channels + channel] < 0 && s[i + channel] >= 0) ++n;
    return n;
}
}  // namespace

TEST(OggReader, DecodesMonoAndStereoStreams) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const int rate = 22050, frames = 22050;  // one second of 441 Hz
        auto ogg = testaudio::MakeOgg(SineF(frames, 441, rate, channels, 0.5f), channels, rate);
        ASSERT_FALSE(ogg.empty());
        auto r = OggReader::Decode(ogg);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.pcm.sampleRate, rate);
        EXPECT_EQ(r.pcm.channels, channels);
        EXPECT_EQ(r.pcm.frames(), frames);
        EXPECT_NEAR(Crossings(r.pcm.samples, channels, 0), 441, 2);
        float peak = 0;
        for (float x : r.pcm.samples) peak = std::max(peak, std::fabs(x));
        EXPECT_NEAR(peak, 0.5f, 0.08f);
        if (channels == 2) {
            // The right channel is the left one inverted.
            std::size_t mid = r.pcm.samples.size() / 2 & ~std::size_t{1};
            EXPECT_NEAR(r.pcm.samples[mid], -r.pcm.samples[mid + 1], 0.05f);
        }
    }
}

TEST(OggReader, RejectsDamagedOrForeignBytes) {
    auto ogg = testaudio::MakeOgg(SineF(4000, 300, 8000, 1, 0.5f), 1, 8000);
    ASSERT_GT(ogg.size(), 200u);
    EXPECT_EQ(OggReader::Decode("RIFF....WAVE").error, "not an Ogg Vorbis stream");
    // Forty bytes end inside the first page, before the identification header is complete.
    EXPECT_EQ(OggReader::Decode(ogg.substr(0, 40)).error, "not an Ogg Vorbis stream");
    std::string broken = ogg;
    // The size check above keeps these indexes inside the string, and XOR with a non-zero value
    // changes each byte it touches.
    for (std::size_t i = 30; i < 120; ++i) broken[i] = static_cast<char>(broken[i] ^ 0x5A);  // inside the headers
    EXPECT_FALSE(OggReader::Decode(broken).ok());
}
