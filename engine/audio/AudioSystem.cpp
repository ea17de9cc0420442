#include "engine/audio/AudioSystem.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<IAudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
    previous_ = g_current;
    g_current = this;
    hook_ = engine_.AddLateFrameHook([this] { Sync(); });
}

AudioSystem::~AudioSystem() {
    engine_.RemoveHook(hook_);
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() { return g_current; }

std::unique_ptr<IAudioBackend> AudioSystem::CreateBackend(bool headless) {
    if (!headless) {
        if (auto device = SdlAudioBackend::Open()) return device;
    }
    return std::make_unique<RecordingAudioBackend>();
}

void AudioSystem::Sync() {
    std::vector<AudioSource*> sources = AudioSource::All();
    backend_->Sync(sources, engine_.time().unscaledDeltaTime);
}

void AudioSystem::NotifySource(const AudioSource& source, AudioSourceEvent event) {
    backend_->OnSourceEvent(source, event);
}

void AudioSystem::NotifyLevel(const AudioMixer& mixer, const std::string& parameter, float dB) {
    backend_->OnLevelChanged(mixer, parameter, dB);
}

}  // namespace engine
