/*
 * Links the sources to one backend along two paths: events are forwarded the moment they happen,
 * while playback advances in a Sync run from a late frame hook. Sources are held as plain
 * pointers, so each must unregister before it goes away.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(CreateBackend(engine.facts().headless)) {
    // The hook captures this, so the destructor has to remove it.
    hook_ = engine_.AddLateFrameHook([this] { Sync(); });
}

AudioSystem::~AudioSystem() { engine_.RemoveHook(hook_); }

AudioSystem* AudioSystem::Current() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->Extension<AudioSystem>() : nullptr;
}

std::unique_ptr<IAudioBackend> AudioSystem::CreateBackend(bool headless) {
    if (!headless) {
        if (auto device = SdlAudioBackend::Open()) return device;
    }
    return std::make_unique<RecordingAudioBackend>();
}

// A null argument installs a recorder, which lets the other methods use backend_ unchecked.
void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }

void AudioSystem::Sync() {
    std::vector<AudioSource*> snapshot = sources_;  // a clip end may start or destroy sources
    // Unscaled time keeps clips at real speed while game time is slowed.
    backend_->Sync(snapshot, engine_.time().unscaledDeltaTime);
}

void AudioSystem::NotifySource(const AudioSource& source, AudioSourceEvent event) {
    backend_->OnSourceEvent(source, event);
}

void AudioSystem::NotifyLevel(const AudioMixer& mixer, const std::string& parameter, float dB) {
    backend_->OnLevelChanged(mixer, parameter, dB);
}

}  // namespace engine
