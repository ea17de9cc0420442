#pragma once
// The running audio output: a backend fed once a frame (after the late updates) with every live source.
// Create one after the engine and drop it before the engine; while none exists, sources keep their state but
// make no sound.

#include <memory>
#include <string>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class Engine;

class AudioSystem {
public:
    AudioSystem(Engine& engine, std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The running audio system, or none.
    static AudioSystem* Current();

    /// The sound device when a window runs (the recorder when no device opens); the recorder when headless.
    static std::unique_ptr<IAudioBackend> CreateBackend(bool headless);

    IAudioBackend& backend() { return *backend_; }
    template <class B>
    B* backendAs() {
        return dynamic_cast<B*>(backend_.get());
    }

    /// Hands the sources to the backend (the engine calls this once a frame).
    void Sync();

    void NotifySource(const AudioSource& source, AudioSourceEvent event);
    void NotifyLevel(const AudioMixer& mixer, const std::string& parameter, float dB);

private:
    Engine& engine_;
    std::unique_ptr<IAudioBackend> backend_;
    int hook_ = 0;
    AudioSystem* previous_ = nullptr;
};

}  // namespace engine
