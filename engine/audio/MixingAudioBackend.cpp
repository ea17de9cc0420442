/*
 * Turns each frame's real duration into a number of output frames, mixes them into a buffer and
 * updates the meter from the result. Event logging is inherited, but this Sync replaces the
 * recorder's own and leaves the sources to the mixer.
 */
#include "engine/audio/MixingAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixingAudioBackend::MixingAudioBackend(int outputRate, std::size_t capacity)
    : RecordingAudioBackend(capacity), mixer_(outputRate, 2) {}

void MixingAudioBackend::Sync(std::span<AudioSource* const> sources, float unscaledDelta) {
    mixer_.Follow(sources);
    // The fraction is carried over so rounding never drifts: at 48000 Hz, 0.0101 s owes 484.8
    // frames, so 484 are mixed and 0.8 waits for the next call.
    owed_ += static_cast<double>(std::max(unscaledDelta, 0.0f)) * mixer_.outputRate();
    const auto frames = static_cast<int>(owed_);
    if (frames <= 0) return;
    owed_ -= frames;
    buffer_.resize(static_cast<std::size_t>(frames) * 2);
    mixer_.Render(buffer_.data(), frames);
    for (int f = 0; f < frames; ++f) {
        const float l = std::fabs(buffer_[2 * static_cast<std::size_t>(f)]);
        const float r = std::fabs(buffer_[2 * static_cast<std::size_t>(f) + 1]);
        const float loud = std::max(l, r);
        meter_.peak = std::max(meter_.peak, loud);
        if (loud > 1e-4f) ++meter_.audibleFrames;
        const int clipped = (l >= kFullScale) + (r >= kFullScale);
        if (clipped > 0) {
            meter_.clippedSamples += static_cast<std::uint64_t>(clipped);
            // Integer division gives the whole second: frame 120000 at 48000 Hz falls in second 2.
            meter_.clippedSeconds.insert(meter_.frames / static_cast<std::uint64_t>(mixer_.outputRate()));
        }
        ++meter_.frames;
    }
}

}  // namespace engine
