/*
 * Checks WavReader::Decode on files built by MakeWav. Tables of cases cover the sample formats it
 * must accept and the files it must refuse, and separate tests cover chunk padding, a cut-off data
 * chunk and float values outside the normal range. Refusals are compared by exact message, so
 * rewording an error in the reader breaks these tests.
 */
#include <gtest/gtest.h>

#include "WavBytes.h"
#include "engine/audio/WavReader.h"

using namespace engine;
using testaudio::MakeWav;
using testaudio::WavFormat;

namespace {
// Each value is exact in binary floating point, which lets the float cases demand a tolerance of
// 0. Negative full scale is included, and positive full scale is not.
const std::vector<double> kRamp = {0.0, 0.5, -0.5, 0.25, -1.0, 0.75};
}

struct FormatCase {
    const char* label;
    WavFormat format;
    // Largest error allowed per sample, a little over one step of the coarser encodings: 8-bit
    // moves in steps of 1/127, so it gets 1/100. Zero asks for an exact match.
    float tolerance;
};

TEST(WavReader, DecodesEverySupportedSampleFormat) {
    const FormatCase cases[] = {
        {"8-bit", {.bits = 8}, 1.0f / 100},
        {"16-bit", {.bits = 16}, 1.0f / 30000},
        {"24-bit", {.bits = 24}, 1e-6f},
        {"32-bit", {.bits = 32}, 1e-6f},
        {"float", {.format = 3, .bits = 32}, 0},
        {"double", {.format = 3, .bits = 64}, 1e-7f},
        {"extensible 16-bit", {.format = 0xFFFE, .subFormat = 1, .bits = 16}, 1.0f / 30000},
        {"extensible float", {.format = 0xFFFE, .subFormat = 3, .bits = 32}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto r = WavReader::Decode(MakeWav(kRamp, c.format));
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.pcm.sampleRate, 8000);
        EXPECT_EQ(r.pcm.channels, 1);
        // Fatal on a mismatch, because the loop below indexes the decoded samples up to kRamp's
        // size.
        ASSERT_EQ(r.pcm.samples.size(), kRamp.size());
        for (std::size_t i = 0; i < kRamp.size(); ++i) EXPECT_NEAR(r.pcm.samples[i], kRamp[i], c.tolerance);
    }
}

TEST(WavReader, StereoFramesAndChunkLayout) {
    // Two channels, an odd-sized chunk before the data (padded to even), and a truncated data chunk that keeps
    // only its whole frames.
    std::string odd = "LIST";
    // The size says 3 although four bytes follow, as padding is not counted. A reader that
    // advanced by the size alone would look for the data chunk one byte too early.
    testaudio::Put32(odd, 3);
    odd += "abc";
    odd += '\0';
    WavFormat format{.channels = 2, .rate = 22050, .bits = 16, .extraChunk = odd};
    std::string bytes = MakeWav({0.5, -0.5, 0.25, -0.25, 0.1, -0.1}, format);
    auto r = WavReader::Decode(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.pcm.channels, 2);
    EXPECT_EQ(r.pcm.sampleRate, 22050);
    EXPECT_EQ(r.pcm.frames(), 3);
    EXPECT_NEAR(r.pcm.samples[1], -0.5f, 1e-4f);

    // The data chunk still declares 12 bytes but only 9 remain, and 9 / 4 leaves two whole frames.
    auto cut = WavReader::Decode(bytes.substr(0, bytes.size() - 3));  // the last frame loses 3 of its 4 bytes
    ASSERT_TRUE(cut.ok()) << cut.error;
    EXPECT_EQ(cut.pcm.frames(), 2);
}

// Finite values beyond full scale clamp to 1 or -1, while NaN and infinity become silence. In
// particular, positive infinity must give 0 and not 1.
TEST(WavReader, FloatSamplesOutOfRangeAreTamed) {
    auto r = WavReader::Decode(MakeWav({2.0, -3.0, std::nan(""), INFINITY}, {.format = 3, .bits = 32}));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.pcm.samples, (std::vector<float>{1.0f, -1.0f, 0.0f, 0.0f}));
}

// Where a file is wrong in two ways, the expected message also fixes which check comes first: zero
// channels makes the block size 0 too, yet the channel count must be reported. The 12-bit row
// passes no samples because EncodeSamples would write four bytes for each.
TEST(WavReader, RejectsWhatItCannotRead) {
    struct Bad {
        const char* label;
        std::string bytes;
        const char* error;
    };
    const Bad cases[] = {
        {"empty", "", "not a RIFF/WAVE file"},
        {"other RIFF", "RIFF\x04\0\0\0AVI ", "not a RIFF/WAVE file"},
        {"no format", MakeWav(kRamp, {.omitFormat = true}), "no format chunk"},
        {"no data", MakeWav(kRamp, {.omitData = true}), "no data chunk"},
        {"compressed", MakeWav(kRamp, {.format = 2, .bits = 16}), "unsupported sample format 2"},
        {"12-bit", MakeWav({}, {.bits = 12}), "unsupported sample size of 12 bits"},
        {"three channels", MakeWav(kRamp, {.channels = 3}), "unsupported channel count 3"},
        {"no channels", MakeWav({}, {.channels = 0}), "unsupported channel count 0"},
        {"zero rate", MakeWav(kRamp, {.rate = 0}), "unsupported sample rate 0"},
        {"bad block", MakeWav(kRamp, {.blockAlignOverride = 3}), "block size does not match the format"},
    };
    // The label names the failing row, since the checks are shared by the whole table.
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto r = WavReader::Decode(c.bytes);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.error);
    }
}
