/*
 * Drives one engine source through the life of a sound. Play picks a clip and starts PlayRoutine,
 * which waits out the delay, fades in, and after the clip's length hands over to ClipFinished,
 * which moves a sequence on or ends the sound. Stop ends it directly or through StopRoutine, and
 * both ways end in StopNow, which reports onStopped. The fading flags and isPlaying_ are shared by
 * these routines and decide which of them may act.
 */
#include "framework/audio/AudioSourceController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace vq {

using engine::EffectsRandom;
using engine::Time;

void AudioSourceController::Play(std::shared_ptr<AudioEvent> event, float fadeInTime) {
    if (!event) return;
    audio = std::move(event);
    clipIndex = audio->IsSequence() ? 0 : EffectsRandom::Range(0, static_cast<int>(audio->Clips().size()));
    isPlaying_ = true;
    // The flags are reset by hand because the routines that would have cleared them are ended
    // below. A leftover isFadingIn would make the new PlayRoutine return at once. A restart does
    // not raise onStopped for the sound it replaces.
    isFadingIn = false;
    isFadingOut = false;
    StopAllCoroutines();
    StartCoroutine(PlayRoutine(fadeInTime));
    onPlayed.Invoke(this);
}

engine::Routine AudioSourceController::PlayRoutine(float fadeInTime) {
    if (isFadingIn) co_return;
    isFadingIn = fadeInTime > 0;
    engine::AudioSource* src = source.get();
    std::shared_ptr<AudioEvent> event = audio;
    if (!src || !event) co_return;
    const auto& clips = event->Clips();
    // An index outside the list, as with an event without clips, gives no clip; the length then
    // counts as 0 and the sound ends right after its delay.
    std::shared_ptr<engine::AudioClip> clip =
        clipIndex >= 0 && clipIndex < static_cast<int>(clips.size()) ? clips[clipIndex] : nullptr;
    src->SetClip(clip);
    src->SetVolume(event->Volume());
    src->SetOutputAudioMixerGroup(event->MixerGroup());
    const float pitch = std::clamp(event->Pitch() + EffectsRandom::Range(-event->RandomPitch(), event->RandomPitch()),
                                   minPitch, maxPitch);
    src->SetPitch(pitch);
    // A sequence never loops on the engine source, which would repeat a single clip; ClipFinished
    // wraps the index instead.
    const bool loop = event->Loop() && !event->IsSequence();
    src->SetLoop(loop);

    co_await engine::WaitForSeconds{event->Delay() + EffectsRandom::Range(0.0f, event->RandomDelay())};

    // The source can be destroyed while the routine is suspended, so it is fetched again after
    // each wait that precedes its use.
    if (!(src = source.get())) co_return;
    if (fadeInTime <= 0) {
        src->Play();
    } else {
        const float target = src->volume();
        src->SetVolume(0);
        src->Play();
        while (src->volume() < target) {
            // With a target of 0.8 and a fade of 2 seconds the volume rises by 0.4 per second, so
            // a frame of 0.1 seconds adds 0.04.
            src->SetVolume(src->volume() + target / fadeInTime * Time::unscaledDeltaTime());
            co_await engine::NextFrame{};
            if (!(src = source.get())) co_return;
        }
        isFadingIn = false;
    }
    // A looping sound has no clip end to wait for; it stays marked as playing until it is stopped
    // or replaced.
    if (loop) co_return;
    // Pitch changes the playing time: a clip of 3 seconds at pitch 2 ends after 1.5. The clamp
    // above keeps the divisor positive with the default limits.
    co_await engine::WaitForSeconds{(clip ? clip->length() : 0.0f) / pitch};
    ClipFinished();
}

void AudioSourceController::ClipFinished() {
    if (isFadingOut) return;  // the fade-out under way ends the sound and reports it
    if (audio && audio->IsSequence()) {
        int next = clipIndex + 1;
        int count = static_cast<int>(audio->Clips().size());
        // With three clips, index 2 gives next = 3, which ends the sequence or, for a looping
        // event, wraps to 0.
        if (next >= count) {
            if (!audio->Loop()) {
                StopNow();
                return;
            }
            next = 0;
        }
        clipIndex = next;
        StopAllCoroutines();
        // Every clip of a sequence goes through the event's delay and a new random pitch again,
        // but without a fade-in and without another onPlayed.
        StartCoroutine(PlayRoutine(0));
        return;
    }
    StopNow();
}

void AudioSourceController::Stop(float fadeOutTime) {
    // A fade-out under way is not cut short, not even by a stop time of 0.
    if (!gameObject()->activeInHierarchy() || isFadingOut || !isPlaying_) return;
    if (fadeOutTime > 0)
        StartCoroutine(StopRoutine(fadeOutTime));
    else
        StopNow();
}

engine::Routine AudioSourceController::StopRoutine(float fadeOutTime) {
    if (isFadingOut) co_return;
    isFadingOut = true;
    engine::AudioSource* src = source.get();
    if (src) {
        // Fixed at the start so the fall is linear: from volume 0.5 over 2 seconds it is 0.25 per
        // second.
        const float step = src->volume() / fadeOutTime;
        while (src->volume() > 0) {
            src->SetVolume(src->volume() - step * Time::unscaledDeltaTime());
            co_await engine::NextFrame{};
            // Leaves only the loop, so a lost source still reaches StopNow and the stop is
            // reported.
            if (!(src = source.get())) break;
        }
    }
    isFadingOut = false;
    StopNow();
}

void AudioSourceController::StopNow() {
    // A stop does not end the play routine; its clip end finds the sound stopped and reported already.
    if (!isPlaying_) return;
    isFadingOut = false;
    if (auto* src = source.get()) {
        src->Stop();
        src->SetClip(nullptr);
    }
    audio.reset();
    isPlaying_ = false;
    // Raised last, when the state is already cleared, so a handler may start this controller again
    // without its new event being wiped.
    onStopped.Invoke(this);
}

void AudioSourceController::Pause() {
    if (auto* src = source.get(); src && src->isPlaying() && canBePaused) src->Pause();
    onPaused.Invoke(this);
}

void AudioSourceController::UnPause() {
    if (auto* src = source.get()) src->UnPause();
    onUnPaused.Invoke(this);
}

void AudioSourceController::ChangeVolume(float volume) {
    engine::AudioSource* src = source.get();
    if (!src || !audio) return;
    // The spread is drawn anew on each call. Volume 0.9 with a draw of +0.2 is clamped to 1, and a
    // factor of 0.5 then gives 0.5.
    float base = std::clamp(audio->Volume() + EffectsRandom::Range(-audio->RandomVolume(), audio->RandomVolume()), 0.0f, 1.0f);
    src->SetVolume(base * volume);
}

void AudioSourceController::ChangeStandardPitchByDelta(float pitchDelta) {
    engine::AudioSource* src = source.get();
    if (!src || !audio) return;
    // Starts from the event's pitch, not the current one, so deltas do not add up: without spread,
    // pitch 1 and a delta of 0.5 give 1.5 however often it is called.
    src->SetPitch(std::clamp(audio->Pitch() + pitchDelta + EffectsRandom::Range(-audio->RandomPitch(), audio->RandomPitch()),
                             minPitch, maxPitch));
}

void AudioSourceController::OnObjectTakenFromPool() {
    if (!source) source = GetComponent<engine::AudioSource>();
}

}  // namespace vq
