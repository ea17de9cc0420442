#pragma once
// The framework's own small sound layer: one looping music source and a fixed pool of effect sources, fed by
// a map from effect and theme names to resource paths.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "framework/base/MonoSingleton.h"

namespace OrvaneGames::Sound {

class ISoundMap {
public:
    virtual ~ISoundMap() = default;
    /// The resource path mapped to an effect name; empty for a name never added.
    virtual std::string GetEffectPath(const std::string& name) const = 0;
    virtual std::string GetSoundThemePath(const std::string& name) const = 0;
};

/// A handle on one playing effect.
class SFXToken {
public:
    explicit SFXToken(engine::AudioSource* source) : _audioSource(source) {}
    engine::AudioSource* Source() const { return _audioSource.get(); }
    /// Keeps the source looping, and so out of the pool, until Release.
    void Hold();
    /// Stops the source and gives it back to the pool at volume 1.
    void Release();

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

/// Must be placed in a scene; it is never created on demand.
class SoundProcessor : public vq::MonoSingleton<SoundProcessor> {
public:
    static constexpr int SFX_POOL_SIZE = 10;

    void Initialize(std::shared_ptr<ISoundMap> soundMap) { _soundMap = std::move(soundMap); }

    bool IsBackgroundMusicEnabled() const { return _backgroundMusicEnabled; }
    /// Switching music off stops it (its clip stays loaded).
    void SetBackgroundMusicEnabled(bool enabled);
    bool IsSoundEffectEnabled() const { return _soundEffectEnabled; }
    /// Effects already playing go on.
    void SetSoundEffectEnabled(bool enabled) { _soundEffectEnabled = enabled; }
    float MusicVolume() const { return _musicVolume; }
    float EffectsVolume() const { return _effectsVolume; }

    void ChangeMusicVolume(float volume);
    void ChangeEffectsVolume(float volume);

    /// Plays a theme on the music source, letting go of the clip it held.
    void PlayMusic(const std::string& theme);
    /// Stops the music; with hasUnload the source also lets go of its clip.
    void StopMusic(bool hasUnload);

    /// Plays an effect on the first free pool source, after `delay` seconds, at `volume` times the effects
    /// volume; none when effects are off or every source is busy.
    std::shared_ptr<SFXToken> PlayEffect(const std::string& effect, float delay = 0, float volume = 1);

    engine::AudioSource* MusicSource() const { return _musicAudioSource.get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& EffectPool() const { return _effectSoundPool; }

    void OnInit() override;

private:
    bool IsFree(engine::AudioSource* source) const;
    engine::Routine PlayLater(engine::Ref<engine::AudioSource> source, float delay);

    std::shared_ptr<ISoundMap> _soundMap;
    engine::Ref<engine::AudioSource> _musicAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> _effectSoundPool;
    /// Sources waiting for a delayed start: busy, though not playing yet.
    std::set<const engine::AudioSource*> _delayed;
    bool _backgroundMusicEnabled = true;
    bool _soundEffectEnabled = true;
    float _effectsVolume = 1;
    float _musicVolume = 1;
};

}  // namespace OrvaneGames::Sound
