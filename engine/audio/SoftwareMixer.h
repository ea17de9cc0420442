#pragma once
// The project's own mixing of voices into an output buffer: each voice reads its clip at its own pitch
// (linear-interpolation resampling), scaled by its gain; the sum passes a soft limiter so levels above unity
// never clip hard. Not thread-safe: the device backend locks around it.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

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

    /// Output level above which the limiter bends the signal towards full scale.
    static constexpr float kLimiterKnee = 0.8f;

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

    /// The limiter's curve: the identity up to the knee, then a smooth bend towards full scale (never beyond 1).
    static float Limit(float x);

private:
    int rate_;
    int channels_;
    std::map<std::uint64_t, Voice> voices_;
};

}  // namespace engine
