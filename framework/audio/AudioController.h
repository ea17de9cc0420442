#pragma once
// The one entry point for the game's sound: effects by name from "Audio/SFX/" on pooled sources (a fixed
// number at once, recycled by rule), music by name from "Audio/Music/" on one soundtrack source with a
// fade-out/fade-in change, the mixer's three levels and the stored mute settings.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioEvent.h"
#include "framework/audio/AudioSourceController.h"
#include "framework/audio/AudioSourcesPool.h"
#include "framework/base/MonoSingleton.h"

namespace vq {

class AudioController : public MonoSingleton<AudioController> {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;

    static constexpr const char* kSfxPath = "Audio/SFX/";
    static constexpr const char* kMusicPath = "Audio/Music/";
    static constexpr const char* kMutedSfxKey = "mutedSfx";
    static constexpr const char* kMutedMusicKey = "mutedMusic";

    // Scene values --------------------------------------------------------------------------------------
    engine::Ref<AudioSourcesPool> audioPool;
    std::shared_ptr<engine::AudioMixer> masterMixer;
    std::string musicVolumeKey = "MusicVolume";
    std::string sfxVolumeKey = "SFXVolume";
    std::string narratorVolumeKey = "NarratorVolume";
    /// Most effect sources tracked at once (values below 1 count as 1).
    int sfxMaxSources = 16;
    engine::Ref<engine::Transform> audioListener;
    /// Distance at which an attenuated effect becomes silent.
    float gameplayAudibleSoundMaxDistance = 20;
    /// Fade used when a music change asks for the default (a negative fade).
    float musicChangeFadeTime = 1;
    float standardMusicOnVolume = 0;
    float standardMusicOffVolume = -80;
    float standardSFXOnVolume = 0;
    float standardSFXOffVolume = -80;
    float standardNarratorOnVolume = 10;
    float standardNarratorOffVolume = -80;

    // State ---------------------------------------------------------------------------------------------
    bool mutedSfx = false;
    bool mutedMusic = false;
    /// Effect sources owned by the controller, oldest first.
    std::vector<engine::Ref<AudioSourceController>> nowPlaying;
    /// The music source: taken from the pool on first use and never given back.
    engine::Ref<AudioSourceController> soundtrackSource;
    float currentMusicVolume = 0;
    float currentSFXVolume = 0;
    float currentNarratorVolume = 0;
    /// Music waiting for the running fade-out; none when idle.
    std::shared_ptr<AudioEvent> nextMusicToPlay;
    float nextMusicFadeTime = 0;
    bool isChangingMusic = false;
    bool settingsLoaded = false;

    // Effects -------------------------------------------------------------------------------------------
    /// Plays "Audio/SFX/" + name; none for an empty or unknown name, a failed chance roll or no source.
    AudioSourceController* PlaySFX(const std::string& audioName, float fadeInTime = 0, bool cantBeRecycled = false,
                                   engine::Transform* caller = nullptr);
    AudioSourceController* PlaySFX(const std::shared_ptr<AudioEvent>& audio, float fadeInTime = 0,
                                   bool cantBeRecycled = false, engine::Transform* caller = nullptr);
    /// The handler every effect source carries on its stopped event: gives the source back to the pool.
    void OnSourceStopped(AudioSourceController* controller);

    // Music ---------------------------------------------------------------------------------------------
    /// Plays "Audio/Music/" + name; a negative fade means musicChangeFadeTime.
    void PlayMusic(const std::string& audioName, float fadeInTime);
    /// Does nothing while the soundtrack plays an event of the same name.
    void PlayMusic(const std::shared_ptr<AudioEvent>& audio, float fadeInTime);
    std::shared_ptr<AudioEvent> CurrentMusic() const;

    // Levels and mute settings --------------------------------------------------------------------------
    /// Reads the mute settings and applies the levels; runs on the first late frame.
    void LoadSettings();
    void SetMusicVolume(float value, float changeTime);
    void SetSFXVolume(float value, float narrator);
    void MuteMusic();
    void MuteSFX();
    void UnmuteMusic();
    void UnmuteSFX();
    void Mute();
    void Unmute();
    void EnableMusic(bool active);
    void EnableSFX(bool active);
    void RestoreStandardVolumes();
    void RestoreStandardMusicVolume(float changeTime);
    void RestoreStandardSFXVolume();

    // Stop and pause ------------------------------------------------------------------------------------
    void StopAllSFX(float fadeOutTime = 0);
    void StopAllMusic(float fadeOutTime = 0);
    void StopAll(float fadeOutTime = 0);
    void PauseAllSFXs();
    void UnpauseAllSFXs();
    void PauseMusic();
    void UnpauseMusic();

    void OnInit() override;
    void LateUpdate() override;

private:
    AudioSourceController* Soundtrack();
    void ChangeMusic(const std::shared_ptr<AudioEvent>& audio, float fade);
    void OnMusicFadedOut(AudioSourceController* controller);
    engine::Routine VolumeRoutine(float value, float changeTime);
    void WriteLevel(const std::string& key, float dB);
};

}  // namespace vq
