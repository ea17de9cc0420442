#pragma once
// Where the sources' sound goes: the sound device, or a recorder for headless runs and tests.

#include <span>
#include <string>

namespace engine {

class AudioSource;
class AudioMixer;

enum class AudioSourceEvent { Play, Stop, Pause, UnPause, End };

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    /// A source started, stopped, paused, resumed, or ran out of clip (called at once, on the main thread).
    virtual void OnSourceEvent(const AudioSource& source, AudioSourceEvent event) {}
    /// An exposed mixer level was set.
    virtual void OnLevelChanged(const AudioMixer& mixer, const std::string& parameter, float dB) {}
    /// Once a frame, after the late updates: takes the sources' state and reports their playback back to them
    /// (ReportPosition, ReportFinished). `unscaledDelta` is the frame's real duration.
    virtual void Sync(std::span<AudioSource* const> sources, float unscaledDelta) = 0;
};

}  // namespace engine
