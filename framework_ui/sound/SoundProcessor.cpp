/*
 * Creates its audio sources once in OnInit and reuses them for all playback. A play call turns a
 * name into a path through the sound map, loads the clip and starts a source. An effect source
 * counts as taken while it plays or waits in _delayed, and PlayEffect hands it out wrapped in a
 * token.
 */
#include "framework_ui/sound/SoundProcessor.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/log/MonoLog.h"

namespace OrvaneGames::Sound {

// Looping keeps isPlaying true past the clip's end, and that is what holds the source out of the
// pool. After the source is gone this does nothing.
void SFXToken::Hold() {
    if (auto* source = _audioSource.get()) source->SetLoop(true);
}

void SFXToken::Release() {
    if (auto* source = _audioSource.get()) {
        // Stop makes isPlaying false, so IsFree can offer the source again. PlayEffect sets clip,
        // volume and loop anew for the next user.
        source->SetLoop(false);
        source->Stop();
        source->SetVolume(1);
    }
}

void SoundProcessor::OnInit() {
    auto* music = gameObject()->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    _musicAudioSource = music;
    for (int i = 0; i < SFX_POOL_SIZE; ++i) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetLoop(false);
        _effectSoundPool.emplace_back(source);
    }
}

void SoundProcessor::SetBackgroundMusicEnabled(bool enabled) {
    // Only later PlayMusic calls see this flag; switching music back on does not restart a theme.
    _backgroundMusicEnabled = enabled;
    if (!enabled) StopMusic(false);
}

void SoundProcessor::ChangeMusicVolume(float volume) {
    _musicVolume = volume;
    if (auto* music = _musicAudioSource.get()) music->SetVolume(volume);
}

void SoundProcessor::ChangeEffectsVolume(float volume) {
    _effectsVolume = volume;
    for (auto& source : _effectSoundPool)
        if (source) source->SetVolume(volume);
}

void SoundProcessor::PlayMusic(const std::string& theme) {
    if (!_backgroundMusicEnabled) return;
    engine::AudioSource* music = _musicAudioSource.get();
    if (!music) return;
    std::string path = _soundMap ? _soundMap->GetSoundThemePath(theme) : std::string();
    // An unknown theme, or a missing map, gives an empty path and so a null clip, which replaces
    // the previous one.
    music->SetClip(path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path));
    music->Play();
}

void SoundProcessor::StopMusic(bool hasUnload) {
    engine::AudioSource* music = _musicAudioSource.get();
    if (!music || !music->clip()) return;
    music->Stop();
    if (hasUnload) music->SetClip(nullptr);
}

// A null source, as when the component was destroyed, is never free.
bool SoundProcessor::IsFree(engine::AudioSource* source) const {
    return source && !source->isPlaying() && !_delayed.count(source);
}

std::shared_ptr<SFXToken> SoundProcessor::PlayEffect(const std::string& effect, float delay, float volume) {
    if (!_soundEffectEnabled) return nullptr;
    for (auto& ref : _effectSoundPool) {
        engine::AudioSource* source = ref.get();
        if (!IsFree(source)) continue;
        std::string path = _soundMap ? _soundMap->GetEffectPath(effect) : std::string();
        source->SetClip(path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path));
        // The two volumes multiply: 0.5 for this effect with an effects volume of 0.8 plays at
        // 0.4.
        source->SetVolume(volume * _effectsVolume);
        source->SetLoop(false);
        if (delay > 0) {
            // isPlaying is still false during the wait, so without this entry the next PlayEffect
            // could take the same source.
            _delayed.insert(source);
            StartCoroutine(PlayLater(source, delay));
        } else {
            source->Play();
        }
        return std::make_shared<SFXToken>(source);
    }
    vq::MonoLog::Log(vq::MonoLogChannel::Sound, "Effect " + effect + " was skipped because not free slots found");
    return nullptr;
}

engine::Routine SoundProcessor::PlayLater(engine::Ref<engine::AudioSource> source, float delay) {
    co_await engine::WaitForSeconds{delay};
    // The entry is dropped when the wait ends; from then on isPlaying alone tells that the source
    // is busy.
    _delayed.erase(source.get());
    if (auto* s = source.get()) s->Play();
}

}  // namespace OrvaneGames::Sound
