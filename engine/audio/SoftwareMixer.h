#pragma once
// The project's own mixing of voices into an output buffer: each voice reads its clip at its own pitch
// (linear-interpolation resampling), scaled by its gain; the sum passes a peak limiter that keeps every sample
// below full scale (headroom of 1 dB), turning the whole mix down at once on a peak and back up smoothly.
// Not thread-safe: the device backend locks around it.

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

class SoftwareMixer {
public:
    struct Voice {
        std::uint64_t playId = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  ///< in clip frames
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool finished = false;  ///< a one-shot clip ran out
        double seconds() const { return clip && clip->frequency() > 0 ? position / clip->frequency() : 0.0; }
    };

    /// The loudest sample the limiter lets through: 1 dB below full scale.
    static constexpr float kCeiling = 0.891f;
    /// Seconds the limiter takes to give back about two thirds of a gain reduction.
    static constexpr float kReleaseSeconds = 0.25f;

    SoftwareMixer(int outputRate, int outputChannels);

    int outputRate() const { return rate_; }
    int outputChannels() const { return channels_; }

    /// Starts (or restarts) the voice under `key` at `startSeconds` into the clip.
    Voice& Start(std::uint64_t key, std::uint64_t playId, std::shared_ptr<const AudioClip> clip, double startSeconds);
    Voice* Find(std::uint64_t key);
    void Remove(std::uint64_t key) { voices_.erase(key); }
    /// Removes the voices whose key fails the test.
    template <class Keep>
    void RemoveUnless(Keep keep) {
        std::erase_if(voices_, [&](auto& kv) { return !keep(kv.first); });
    }
    std::size_t size() const { return voices_.size(); }

    /// Mixes `frames` frames of every running voice into `out` (frames * outputChannels values, overwritten).
    void Render(float* out, int frames);

    /// Follows the sources once a frame: starts a voice for each source that (re)started, takes its gain, pitch,
    /// loop and pause, drops the voices of stopped or gone sources, and reports the voices' positions and ends
    /// back to their sources.
    void Follow(std::span<AudioSource* const> sources);

    /// The limiter's gain on the last frame rendered (1: no reduction).
    float limiterGain() const { return gain_; }

private:
    /// Scales the mixed frames so that no sample passes the ceiling.
    void Limit(float* out, int frames);

    int rate_;
    int channels_;
    std::map<std::uint64_t, Voice> voices_;
    float gain_ = 1;
    float release_ = 0;  ///< share of the missing gain given back per frame
};

}  // namespace engine
