/*
 * Plays effects and music on sources from one pool and writes the mixer levels that go with the
 * mute settings. An effect's source sits in nowPlaying until its stopped event brings it to
 * OnSourceStopped, which hands it back to the pool. Music keeps a single source, and a change
 * waits in nextMusicToPlay until the old piece has faded out and OnMusicFadedOut starts the new
 * one. The current volume fields hold the wanted levels even while muted, so unmuting can write
 * them again. OnInit fills them, and the first LateUpdate applies them together with the stored
 * settings.
 */
#include "framework/audio/AudioController.h"

#include <algorithm>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace vq {

using engine::PlayerPrefs;

void AudioController::OnInit() {
    currentMusicVolume = standardMusicOnVolume;
    currentSFXVolume = standardSFXOnVolume;
    currentNarratorVolume = standardNarratorOnVolume;
}

void AudioController::LateUpdate() {
    if (!settingsLoaded) LoadSettings();
}

// Without a mixer the write is dropped, but the callers still keep their volume and mute state.
void AudioController::WriteLevel(const std::string& key, float dB) {
    if (masterMixer) masterMixer->SetFloat(key, dB);
}

// Effects -----------------------------------------------------------------------------------------------

AudioSourceController* AudioController::PlaySFX(const std::string& audioName, float fadeInTime, bool cantBeRecycled,
                                                engine::Transform* caller) {
    if (audioName.empty()) return nullptr;
    return PlaySFX(engine::Resources::Load<AudioEvent>(kSfxPath + audioName), fadeInTime, cantBeRecycled, caller);
}

AudioSourceController* AudioController::PlaySFX(const std::shared_ptr<AudioEvent>& audio, float fadeInTime,
                                                bool cantBeRecycled, engine::Transform* caller) {
    if (!audio) return nullptr;
    // A roll above the event's chance plays nothing: with a chance of 0.25, a roll of 0.4 returns
    // null before any source is taken.
    if (engine::EffectsRandom::value() > audio->ChanceOfPlaying()) return nullptr;

    // References whose source is gone must not count against the limit, and the recycling loop
    // below uses each entry without a null check.
    std::erase_if(nowPlaying, [](const engine::Ref<AudioSourceController>& r) { return !r; });
    AudioSourceController* source = nullptr;
    if (static_cast<int>(nowPlaying.size()) < std::max(1, sfxMaxSources)) {
        if (AudioSourcesPool* pool = audioPool.get()) source = pool->CreateAudioSource();
        if (!source) return nullptr;
    } else {
        // Recycle: the newest unprotected source playing this event, else the newest unprotected one, else the
        // oldest.
        int sameEvent = -1, unprotected = -1;
        // The list runs from oldest to newest and later matches overwrite earlier ones. Asked for
        // X with the list X (protected), Y, X, Z, the loop ends with sameEvent 2 and unprotected
        // 3, so index 2 is recycled. If all are protected, index 0 is taken in spite of its
        // protection.
        for (int i = 0; i < static_cast<int>(nowPlaying.size()); ++i) {
            AudioSourceController* c = nowPlaying[i].get();
            if (c->CantBeRecycled) continue;
            unprotected = i;
            if (c->audio == audio) sameEvent = i;
        }
        int chosen = sameEvent >= 0 ? sameEvent : unprotected >= 0 ? unprotected : 0;
        source = nowPlaying[chosen].get();
        // Out of the list before it is stopped: a stopped-event handler that plays again (a looping play event)
        // then finds a free place instead of this very source.
        nowPlaying.erase(nowPlaying.begin() + chosen);
        // With the handler still attached, this stop would send the source back to the pool while
        // it is about to be used again here.
        source->onStopped.Remove(this, &AudioController::OnSourceStopped);
        source->Stop(0);
    }
    source->CantBeRecycled = cantBeRecycled;
    // Subscribed for every play, because both recycling and OnSourceStopped take the handler off
    // again.
    source->onStopped.Add(this, &AudioController::OnSourceStopped);
    nowPlaying.emplace_back(source);
    source->Play(audio, fadeInTime);
    source->lastCaller = caller;
    return source;
}

// Undoes what PlaySFX set up: the handler, the protection and the list entry all go before the
// pool gets the source, so its next user starts without them. A source no longer in the list is
// still returned.
void AudioController::OnSourceStopped(AudioSourceController* controller) {
    if (!controller) return;
    controller->onStopped.Remove(this, &AudioController::OnSourceStopped);
    controller->CantBeRecycled = false;
    auto it = std::find(nowPlaying.begin(), nowPlaying.end(), controller);
    if (it != nowPlaying.end()) nowPlaying.erase(it);
    if (AudioSourcesPool* pool = audioPool.get()) pool->ReturnAudioSource(controller);
}

// Music -------------------------------------------------------------------------------------------------

AudioSourceController* AudioController::Soundtrack() {
    // With no pool, or none to spare, this stays empty and null is returned; the next call tries
    // again.
    if (!soundtrackSource)
        if (AudioSourcesPool* pool = audioPool.get()) soundtrackSource = pool->CreateAudioSource();
    return soundtrackSource.get();
}

void AudioController::PlayMusic(const std::string& audioName, float fadeInTime) {
    if (audioName.empty()) return;
    PlayMusic(engine::Resources::Load<AudioEvent>(kMusicPath + audioName), fadeInTime);
}

void AudioController::PlayMusic(const std::shared_ptr<AudioEvent>& audio, float fadeInTime) {
    if (!audio) return;
    AudioSourceController* track = Soundtrack();
    if (!track) return;
    // Events are compared by name rather than by pointer, so another loaded copy of the same event
    // does not restart the music.
    if (track->IsPlaying() && track->audio && track->audio->name() == audio->name()) return;
    ChangeMusic(audio, fadeInTime);
}

std::shared_ptr<AudioEvent> AudioController::CurrentMusic() const {
    return soundtrackSource ? soundtrackSource->audio : nullptr;
}

// Expects a soundtrack source to exist; PlayMusic has checked that before calling. The fade is
// used twice when music is playing, first to fade out and then to fade in: a fade of -1 with
// musicChangeFadeTime 1 gives one second of each.
void AudioController::ChangeMusic(const std::shared_ptr<AudioEvent>& audio, float fade) {
    if (fade < 0) fade = musicChangeFadeTime;
    AudioSourceController* track = Soundtrack();
    if (!track->IsPlaying()) {
        nextMusicToPlay.reset();
        nextMusicFadeTime = 0;
        track->Play(audio, fade);
        return;
    }
    nextMusicToPlay = audio;
    nextMusicFadeTime = fade;
    // A fade-out is already running, so the new request just replaces the waiting one. If B and
    // then C are asked for while A fades, C follows A and B is not played.
    if (isChangingMusic) return;
    isChangingMusic = true;
    track->onStopped.Remove(this, &AudioController::OnMusicFadedOut);
    track->onStopped.Add(this, &AudioController::OnMusicFadedOut);
    track->Stop(fade);
}

void AudioController::OnMusicFadedOut(AudioSourceController* controller) {
    AudioSourceController* track = soundtrackSource.get();
    if (!track) return;
    // The handler serves one change only; left attached, a later plain stop would come here too.
    track->onStopped.Remove(this, &AudioController::OnMusicFadedOut);
    // The waiting state is moved out and cleared before Play, so a music request made during that
    // call finds no change in progress.
    auto next = std::move(nextMusicToPlay);
    float fade = nextMusicFadeTime;
    nextMusicToPlay.reset();
    nextMusicFadeTime = 0;
    isChangingMusic = false;
    track->Play(next, fade);
}

// Levels ------------------------------------------------------------------------------------------------

void AudioController::LoadSettings() {
    settingsLoaded = true;
    mutedSfx = PlayerPrefs::GetInt(kMutedSfxKey, 0) == 1;
    mutedMusic = PlayerPrefs::GetInt(kMutedMusicKey, 0) == 1;
    // For a muted channel these two calls just remember the level, since the flags are already
    // read. The Mute calls below then write the off levels, so the audible level is not written
    // first.
    SetSFXVolume(currentSFXVolume, currentNarratorVolume);
    SetMusicVolume(currentMusicVolume, 0);
    if (mutedSfx) MuteSFX();
    if (mutedMusic) MuteMusic();
}

// While muted, the values are stored but not written: after SetSFXVolume(-10, 5) the mixer stays
// at the off levels, and UnmuteSFX later writes -10 for the effects.
void AudioController::SetSFXVolume(float value, float narrator) {
    if (!mutedSfx) {
        WriteLevel(sfxVolumeKey, value);
        WriteLevel(narratorVolumeKey, narrator);
    }
    currentSFXVolume = value;
    currentNarratorVolume = narrator;
}

void AudioController::SetMusicVolume(float value, float changeTime) {
    if (!mutedMusic) {
        // A ramp still running would overwrite the new level on its next frame. Any other
        // coroutine started on this object would be stopped here as well.
        StopAllCoroutines();
        if (changeTime > 0)
            StartCoroutine(VolumeRoutine(value, changeTime));
        else
            WriteLevel(musicVolumeKey, value);
    }
    // VolumeRoutine takes its starting level from this field. Were it assigned before the routine
    // reads it, start and target would be equal and there would be no ramp.
    currentMusicVolume = value;
}

engine::Routine AudioController::VolumeRoutine(float value, float changeTime) {
    const float start = currentMusicVolume;
    float t = 0;
    while (t < changeTime) {
        // Linear in decibels: going from 0 to -80 in 2 seconds, t = 0.5 writes -20. Unscaled time
        // keeps the ramp independent of the game's time scale.
        WriteLevel(musicVolumeKey, start + std::clamp(t / changeTime, 0.0f, 1.0f) * (value - start));
        t += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends without writing the last step, so the exact target is set here.
    WriteLevel(musicVolumeKey, value);
}

void AudioController::MuteSFX() {
    // currentSFXVolume is left alone, because UnmuteSFX needs it to bring the level back.
    WriteLevel(sfxVolumeKey, standardSFXOffVolume);
    WriteLevel(narratorVolumeKey, standardNarratorOffVolume);
    mutedSfx = true;
    PlayerPrefs::SetInt(kMutedSfxKey, 1);
    PlayerPrefs::Save();
}

void AudioController::MuteMusic() {
    // Otherwise a running ramp would raise the level again after the mute. Its target is already
    // in currentMusicVolume, so unmuting goes straight there.
    StopAllCoroutines();
    WriteLevel(musicVolumeKey, standardMusicOffVolume);
    mutedMusic = true;
    PlayerPrefs::SetInt(kMutedMusicKey, 1);
    PlayerPrefs::Save();
}

void AudioController::UnmuteMusic() {
    // Must be cleared before SetMusicVolume, which writes nothing to the mixer while the flag is
    // set.
    mutedMusic = false;
    PlayerPrefs::SetInt(kMutedMusicKey, 0);
    PlayerPrefs::Save();
    SetMusicVolume(currentMusicVolume, 0);
}

void AudioController::UnmuteSFX() {
    mutedSfx = false;
    PlayerPrefs::SetInt(kMutedSfxKey, 0);
    PlayerPrefs::Save();
    SetSFXVolume(currentSFXVolume, standardNarratorOnVolume);
}

void AudioController::Mute() {
    MuteMusic();
    MuteSFX();
}

void AudioController::Unmute() {
    UnmuteMusic();
    UnmuteSFX();
}

void AudioController::EnableMusic(bool active) { active ? UnmuteMusic() : MuteMusic(); }
void AudioController::EnableSFX(bool active) { active ? UnmuteSFX() : MuteSFX(); }

void AudioController::RestoreStandardVolumes() {
    // Without this check the remembered level would change during a mute; as it is, a muted
    // channel comes back with the level it had.
    if (!mutedMusic) SetMusicVolume(standardMusicOnVolume, 0);
    if (!mutedSfx) SetSFXVolume(standardSFXOnVolume, standardNarratorOnVolume);
}

void AudioController::RestoreStandardMusicVolume(float changeTime) {
    if (!mutedMusic) SetMusicVolume(standardMusicOnVolume, changeTime);
}

void AudioController::RestoreStandardSFXVolume() {
    if (!mutedSfx) SetSFXVolume(standardSFXOnVolume, standardNarratorOnVolume);
}

// Stop and pause ----------------------------------------------------------------------------------------

void AudioController::StopAllSFX(float fadeOutTime) {
    // Going backwards keeps the lower indexes valid when a stop removes its own entry: after index
    // 2 of three is erased, index 1 is still the next one to visit.
    for (auto i = static_cast<std::ptrdiff_t>(nowPlaying.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(nowPlaying.size())) continue;  // stops shrink the list
        AudioSourceController* c = nowPlaying[static_cast<std::size_t>(i)].get();
        if (c && c->IsPlaying()) c->Stop(fadeOutTime);
    }
}

void AudioController::StopAllMusic(float fadeOutTime) {
    AudioSourceController* track = Soundtrack();
    if (!track) return;
    if (isChangingMusic) {
        // A stop cancels the change that is waiting for the fade-out: no music starts after it.
        track->onStopped.Remove(this, &AudioController::OnMusicFadedOut);
        nextMusicToPlay.reset();
        nextMusicFadeTime = 0;
        isChangingMusic = false;
    }
    track->Stop(fadeOutTime);
}

void AudioController::StopAll(float fadeOutTime) {
    StopAllMusic(fadeOutTime);
    StopAllSFX(fadeOutTime);
}

void AudioController::PauseAllSFXs() {
    // A copy is walked, so changes to nowPlaying during the calls cannot invalidate the loop.
    auto list = nowPlaying;
    for (auto& r : list)
        if (AudioSourceController* c = r.get()) c->Pause();
}

void AudioController::UnpauseAllSFXs() {
    auto list = nowPlaying;
    for (auto& r : list)
        if (AudioSourceController* c = r.get()) c->UnPause();
}

void AudioController::PauseMusic() {
    // Reads the field rather than calling Soundtrack(), so pausing does not take a source from the
    // pool when no music has been played.
    if (AudioSourceController* track = soundtrackSource.get()) track->Pause();
}

void AudioController::UnpauseMusic() {
    AudioSourceController* track = soundtrackSource.get();
    if (!track) return;
    track->UnPause();
    if (track->audio) track->Play(track->audio, 0);
}

}  // namespace vq
