/*
 * Plays a named event through the AudioController. Music is handed over and not tracked, while an
 * effect's source is held and its onStopped watched. When that report comes, OnSourceReleased
 * either finishes the effect through Stop or, for a looping one, plays it again on another source.
 * Distance scaling works on the held source through ChangeVolume.
 */
#include "framework/audio/PlayAudioEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "framework/audio/AudioController.h"

namespace vq {

void PlayAudioEvent::Play() {
    AudioController* audio = AudioController::Instance();
    if (!audio) {
        engine::Debug::Log("audioManager is null. event " + audioEventName);
        return;
    }
    isStopped_ = false;
    if (isMusic) {
        audio->PlayMusic(audioEventName, -1);
        return;
    }
    LetGoOfSource();  // a new play's source replaces the one held
    AudioSourceController* sc = audio->PlaySFX(audioEventName, 0, false, nullptr);
    sourceController_ = sc;
    if (!sc) return;
    sc->onStopped.Add(this, &PlayAudioEvent::OnSourceReleased);
    // Read from the engine source, not the event: PlayRoutine turns looping off for sequences, so
    // a looping sequence is not restarted by OnSourceReleased.
    isLoop_ = sc->source ? sc->source->loop() : false;
    if (lerpSoundOnPlayerDistance) ApplyDistance();
}

float PlayAudioEvent::DistanceFactor(float distance, float maxDistance) {
    // Written as a negated comparison so that a NaN maximum also gives 0.
    if (!(maxDistance > 0)) return 0.0f;  // nothing is within an audible distance of zero
    float d = distance / maxDistance;
    // With a maximum of 20, distance 5 gives 0.75, and 20 or more gives 0.
    return d < 0 ? 1.0f : 1.0f - std::min(d, 1.0f);
}

void PlayAudioEvent::ApplyDistance() {
    AudioSourceController* sc = sourceController_.get();
    AudioController* audio = AudioController::Instance();
    if (!sc || !audio || !audio->audioListener) return;
    engine::Vector3 a = audio->audioListener->position();
    engine::Vector3 b = transform()->position();
    float distance = std::hypot(a.x - b.x, a.y - b.y);
    sc->ChangeVolume(DistanceFactor(distance, audio->gameplayAudibleSoundMaxDistance));
}

void PlayAudioEvent::LateUpdate() {
    if (lerpSoundOnPlayerDistance && updateLerpRuntime && sourceController_) ApplyDistance();
}

void PlayAudioEvent::OnSourceReleased(AudioSourceController* controller) {
    AudioSourceController* sc = sourceController_.get();
    if (!sc || controller != sc) {
        // Not the source held: not this component's sound any more.
        if (controller) controller->onStopped.Remove(this, &PlayAudioEvent::OnSourceReleased);
        return;
    }
    if (!isLoop_) {
        // The source cleared its playing flag before reporting, so the sc->Stop(0) inside does
        // nothing and what remains is detaching and raising OnStopped.
        Stop();
        return;
    }
    // The looping effect lost its source (recycled, or stopped by a stop-all): it goes on elsewhere.
    LetGoOfSource();
    Play();
}

void PlayAudioEvent::LetGoOfSource() {
    if (AudioSourceController* sc = sourceController_.get()) sc->onStopped.Remove(this, &PlayAudioEvent::OnSourceReleased);
    sourceController_.reset();
}

void PlayAudioEvent::Stop() {
    AudioSourceController* sc = sourceController_.get();
    if (!sc || isStopped_) return;
    isLoop_ = false;
    isStopped_ = true;
    // Detached before stopping, because sc->Stop(0) can raise onStopped within the call and would
    // re-enter OnSourceReleased. The source stays held afterwards; isStopped_ keeps a second Stop
    // from reaching it.
    sc->onStopped.Remove(this, &PlayAudioEvent::OnSourceReleased);
    sc->Stop(0);
    OnStopped.Invoke();
}

void PlayAudioEvent::OnDisable() {
    // The base goes first, so an effect it starts at once for the OnDisable moment is stopped here
    // as well.
    PlayEventBehaviour::OnDisable();
    if (stopOnDisable && sourceController_) Stop();
}

}  // namespace vq
