#pragma once
// A sound source on a game object: plays one clip at a volume and pitch, once or looping, through an output
// mixer group. What it plays reaches the speakers (or the recorder) through the running AudioSystem.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    static constexpr float kMaxPitch = 3.0f;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    /// Clamped to 0..1 (a value that is not a number reads as 0).
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    /// Clamped to 0..3; a value that is not a number is ignored.
    void SetPitch(float p);
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g) { group_ = std::move(g); }

    /// Starts the clip from its beginning (restarts a playing one). A disabled source, or one with no clip,
    /// does not play.
    void Play();
    void Stop();
    /// Holds the position; isPlaying reads false until UnPause.
    void Pause();
    void UnPause();
    /// Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    /// Position in the clip, in seconds.
    float time() const { return static_cast<float>(position_); }
    /// Volume times the group's gain: the factor applied to the clip's samples.
    float effectiveGain() const;

    // For the audio backends ------------------------------------------------------------------------------
    /// Changes on every Play and Stop, so a backend can tell a new playback from an old one.
    std::uint64_t playId() const { return playId_; }
    /// The playback has advanced to this position (seconds).
    void ReportPosition(double seconds) { position_ = seconds; }
    /// The clip ran out (not looping): the source stops by itself.
    void ReportFinished();

    void OnDisable() override;

private:
    void Halt(AudioSourceEvent why);

    AudioSystem* system_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    std::uint64_t playId_ = 0;
};

}  // namespace engine
