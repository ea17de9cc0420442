#pragma once
// The engine's audio output: every live source, and the backend they are handed to once a frame (after the
// late updates). Made with the engine on first use: a run with a window gets the sound device (the recorder
// when no device opens), a headless run the recorder, and never opens a device.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class Engine;

class AudioSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The running engine's audio system; none when no engine runs.
    static AudioSystem* Current();

    /// The sound device when `headless` is false and a device opens; else the recorder.
    static std::unique_ptr<IAudioBackend> CreateBackend(bool headless);

    IAudioBackend& backend() { return *backend_; }
    template <class B>
    B* backendAs() {
        return dynamic_cast<B*>(backend_.get());
    }
    /// Replaces the backend (a test's recorder, or a device chosen by the window).
    void SetBackend(std::unique_ptr<IAudioBackend> backend);

    /// Every live source, in creation order.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    /// Hands the sources to the backend (the engine calls this once a frame).
    void Sync();

    void Register(AudioSource* source) { sources_.push_back(source); }
    void Unregister(AudioSource* source);
    void NotifySource(const AudioSource& source, AudioSourceEvent event);
    void NotifyLevel(const AudioMixer& mixer, const std::string& parameter, float dB);

private:
    Engine& engine_;
    std::unique_ptr<IAudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    int hook_ = 0;
};

}  // namespace engine
