#pragma once
// Decoded sound: interleaved float samples in [-1, 1] at a sample rate.

#include <string>
#include <vector>

namespace engine {

struct PcmData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  ///< interleaved, frames * channels values

    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
};

/// The outcome of a decode: the sound, or the reason it could not be read.
struct DecodeResult {
    PcmData pcm;
    std::string error;  ///< empty on success
    bool ok() const { return error.empty(); }
};

}  // namespace engine
