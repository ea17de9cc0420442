#pragma once
// The recorder that also mixes: headless runs and tests get every entry of the recording backend and, on the
// virtual clock, the sound the device would have played, mixed by SoftwareMixer and measured (loudest sample,
// samples at full scale, the seconds that held them). Nothing reaches a device.

#include <cstdint>
#include <set>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

struct MixMeter {
    std::uint64_t frames = 0;
    /// Frames with any sound (a sample above 1e-4).
    std::uint64_t audibleFrames = 0;
    /// The loudest sample's magnitude.
    float peak = 0;
    /// Samples at full scale, as a 16-bit device would clip them (magnitude 32767/32768 or more).
    std::uint64_t clippedSamples = 0;
    /// Whole seconds of the mix (from its start) that held a clipped sample.
    std::set<std::uint64_t> clippedSeconds;
    double seconds(int rate) const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

class MixingAudioBackend : public RecordingAudioBackend {
public:
    explicit MixingAudioBackend(int outputRate = 48000, std::size_t capacity = 100000);

    /// Records, follows the sources, and mixes the frame's duration of sound.
    void Sync(std::span<AudioSource* const> sources, float unscaledDelta) override;

    const MixMeter& meter() const { return meter_; }
    int outputRate() const { return mixer_.outputRate(); }

    static constexpr float kFullScale = 32767.0f / 32768.0f;

private:
    SoftwareMixer mixer_;
    MixMeter meter_;
    double owed_ = 0;  ///< frames of the clock not yet mixed
    std::vector<float> buffer_;
};

}  // namespace engine
