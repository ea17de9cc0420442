#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound: the audio system did not start: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = b.get();
    SDL_AudioSpec have{};
    b->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (b->device_ == 0) {
        Debug::LogWarning(std::string("No sound: no audio device could be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    b->mixer_ = std::make_unique<SoftwareMixer>(have.freq, 2);
    SDL_PauseAudioDevice(b->device_, 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlAudioBackend::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

void SdlAudioBackend::Callback(void* self, std::uint8_t* stream, int len) {
    auto* b = static_cast<SdlAudioBackend*>(self);
    int frames = len / static_cast<int>(sizeof(float) * 2);
    auto* out = reinterpret_cast<float*>(stream);
    b->mixer_->Render(out, frames);
    std::uint64_t audible = 0;
    for (int f = 0; f < frames; ++f)
        if (std::fabs(out[2 * f]) > 1e-4f || std::fabs(out[2 * f + 1]) > 1e-4f) ++audible;
    b->audibleFrames_.fetch_add(audible, std::memory_order_relaxed);
}

void SdlAudioBackend::Sync(std::span<AudioSource* const> sources, float) {
    std::set<std::uint64_t> live;
    SDL_LockAudioDevice(device_);
    for (AudioSource* s : sources) {
        auto key = static_cast<std::uint64_t>(s->GetInstanceID());
        live.insert(key);
        SoftwareMixer::Voice* v = mixer_->Find(key);
        if (!s->isPlaying() && !s->isPaused()) {
            if (v) mixer_->Remove(key);
            continue;
        }
        if (!v || v->playId != s->playId()) v = &mixer_->Start(key, s->playId(), s->clip(), s->time());
        v->gain = s->effectiveGain();
        v->pitch = s->pitch();
        v->loop = s->loop();
        v->paused = s->isPaused();
        if (v->finished) {
            mixer_->Remove(key);
            s->ReportFinished();
        } else {
            s->ReportPosition(v->seconds());
        }
    }
    mixer_->RemoveUnless([&](std::uint64_t key) { return live.contains(key); });
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
