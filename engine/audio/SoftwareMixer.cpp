/*
 * Mixes the voices of playing sources into one float buffer and limits the sum. Follow brings the
 * voice map in line with the sources and reports positions and ends back to them; Render then
 * advances the voices and adds them up, with Limit as its last step. The two meet in the voice's
 * finished flag: Render sets it when a one-shot runs out, and the next Follow reports the end and
 * drops the voice. The limiter gain carries over from one Render to the next, so block borders
 * stay inaudible.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/audio/AudioSource.h"

namespace engine {

SoftwareMixer::SoftwareMixer(int outputRate, int outputChannels) : rate_(outputRate), channels_(outputChannels) {
    if (outputRate <= 0) throw std::invalid_argument("output rate must be positive");
    if (outputChannels < 1 || outputChannels > 2) throw std::invalid_argument("one or two output channels");
    // One-pole smoothing factor per output frame: at 48000 Hz, 0.25 s is 12000 frames, giving
    // about 0.000083. The rate check above must come first, as this divides by the rate.
    release_ = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(outputRate)));
}

SoftwareMixer::Voice& SoftwareMixer::Start(std::uint64_t key, std::uint64_t playId,
                                           std::shared_ptr<const AudioClip> clip, double startSeconds) {
    Voice& v = voices_[key];
    // A reused key may still hold the finished flag and position of an earlier play, so everything
    // is reset.
    v = Voice{};
    v.playId = playId;
    v.clip = std::move(clip);
    // Seconds become clip frames, not output frames: 1.5 s into a 44100 Hz clip is 66150. A
    // negative start counts as 0.
    v.position = v.clip ? std::max(0.0, startSeconds) * v.clip->frequency() : 0.0;
    return v;
}

SoftwareMixer::Voice* SoftwareMixer::Find(std::uint64_t key) {
    auto it = voices_.find(key);
    return it == voices_.end() ? nullptr : &it->second;
}

void SoftwareMixer::Limit(float* out, int frames) {
    for (int f = 0; f < frames; ++f) {
        float* o = out + static_cast<std::size_t>(f) * channels_;
        float peak = 0;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(o[c]));
        const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        // The gain drops to the needed value within the same frame but recovers gradually. A peak
        // of 1.782 needs 0.5; after 0.25 s of quiet frames the gain is back to about 0.82. All
        // channels share it, which keeps the stereo balance.
        gain_ = std::min(gain_ + (1.0f - gain_) * release_, needed);
        if (gain_ < 1.0f)
            for (int c = 0; c < channels_; ++c) o[c] *= gain_;
    }
}

void SoftwareMixer::Follow(std::span<AudioSource* const> sources) {
    std::set<std::uint64_t> live;
    for (AudioSource* s : sources) {
        auto key = static_cast<std::uint64_t>(s->GetInstanceID());
        live.insert(key);
        Voice* v = Find(key);
        if (!s->isPlaying() && !s->isPaused()) {
            if (v) Remove(key);
            continue;
        }
        // A changed play id means the source was played again, even if no Follow saw it stopped.
        // Restarting before the finished test below keeps the old play's end from being reported
        // for the new one.
        if (!v || v->playId != s->playId()) v = &Start(key, s->playId(), s->clip(), s->time());
        v->gain = s->effectiveGain();
        v->pitch = s->pitch();
        v->loop = s->loop();
        v->paused = s->isPaused();
        if (v->finished) {
            Remove(key);
            s->ReportFinished();
        } else {
            s->ReportPosition(v->seconds());
        }
    }
    RemoveUnless([&](std::uint64_t key) { return live.contains(key); });
}

void SoftwareMixer::Render(float* out, int frames) {
    std::fill(out, out + static_cast<std::size_t>(frames) * channels_, 0.0f);
    for (auto& [key, v] : voices_) {
        if (v.paused || v.finished || !v.clip || v.pitch <= 0.0f) continue;
        const AudioClip& clip = *v.clip;
        const int clipFrames = clip.samples();
        const int clipChannels = clip.channels();
        if (clipFrames == 0) {
            v.finished = !v.loop;
            continue;
        }
        const float* data = clip.data().data();
        // Clip frames advanced per output frame: a 22050 Hz clip at 44100 Hz output and pitch 1
        // moves 0.5, at pitch 2 it moves 1.
        const double step = static_cast<double>(clip.frequency()) / rate_ * v.pitch;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= clipFrames) {
                if (!v.loop) {
                    v.finished = true;
                    break;
                }
                v.position = std::fmod(v.position, static_cast<double>(clipFrames));
            }
            int i0 = static_cast<int>(v.position);
            float frac = static_cast<float>(v.position - i0);
            int i1 = i0 + 1;
            // The last frame blends into the first when looping and into silence otherwise: a
            // final 0.8 at fraction 0.25 gives 0.6 in a one-shot.
            bool haveNext = i1 < clipFrames || v.loop;
            if (i1 >= clipFrames) i1 = 0;
            float left, right;
            {
                float a = data[i0 * clipChannels];
                float b = haveNext ? data[i1 * clipChannels] : 0.0f;
                left = a + (b - a) * frac;
            }
            if (clipChannels == 2) {
                float a = data[i0 * 2 + 1];
                float b = haveNext ? data[i1 * 2 + 1] : 0.0f;
                right = a + (b - a) * frac;
            } else {
                right = left;
            }
            float* o = out + static_cast<std::size_t>(f) * channels_;
            if (channels_ == 2) {
                o[0] += left * v.gain;
                o[1] += right * v.gain;
            } else {
                o[0] += 0.5f * (left + right) * v.gain;
            }
            v.position += step;
            // The remainder is kept rather than reset to 0, so 100.3 in a 100-frame loop continues
            // at 0.3 without a jump in phase. Wrapping here also keeps the position Follow reports
            // inside the clip.
            if (v.loop && v.position >= clipFrames) v.position = std::fmod(v.position, static_cast<double>(clipFrames));
        }
        // Catches a clip that ends exactly with the block, so the next Follow can report it
        // without waiting for another Render.
        if (!v.loop && v.position >= clipFrames) v.finished = true;
    }
    Limit(out, frames);
}

}  // namespace engine
