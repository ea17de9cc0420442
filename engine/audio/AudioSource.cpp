/*
 * Keeps a source's playback state and tells the audio system when it starts, halts, pauses or
 * resumes; the sound itself is made by the backend. Stop, disabling and a clip running out all go
 * through Halt and differ only in the event sent. State is updated before the event goes out, so a
 * backend that reads the source in its handler sees the new values.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// One counter serves all sources and starts at 1, which leaves 0 to a source that has never
// played.
std::uint64_t NextPlayId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

AudioSource::AudioSource() : system_(AudioSystem::Current()) {
    if (system_) system_->Register(this);
}

AudioSource::~AudioSource() {
    if (system_) system_->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (playing_) Stop();
    clip_ = std::move(clip);
}

// NaN fails the comparison and becomes 0, where std::clamp would let it through.
void AudioSource::SetVolume(float v) { volume_ = v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }

void AudioSource::SetPitch(float p) {
    if (std::isnan(p)) return;
    pitch_ = std::clamp(p, 0.0f, kMaxPitch);
}

float AudioSource::effectiveGain() const { return volume_ * (group_ ? group_->gain() : 1.0f); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source: " + name());
        return;
    }
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    position_ = 0;
    // Restarting a playing source sends no Stop, so the new id is what marks the break.
    playId_ = NextPlayId();
    if (system_) system_->NotifySource(*this, AudioSourceEvent::Play);
}

void AudioSource::Halt(AudioSourceEvent why) {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    position_ = 0;
    playId_ = NextPlayId();
    if (system_) system_->NotifySource(*this, why);
}

void AudioSource::Stop() { Halt(AudioSourceEvent::Stop); }

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (system_) system_->NotifySource(*this, AudioSourceEvent::Pause);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (system_) system_->NotifySource(*this, AudioSourceEvent::UnPause);
}

void AudioSource::ReportFinished() { Halt(AudioSourceEvent::End); }

void AudioSource::OnDisable() { Stop(); }  // an inactive object makes no sound

}  // namespace engine
