/*
 * Plays the sources through an SDL device. Two threads meet here: the main thread passes the
 * source list to the mixer in Sync, and SDL's audio thread renders from that mixer in Callback.
 * The device lock keeps the two apart.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/StderrHold.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    // The sound drivers SDL tries print lines of their own when there is no sound card; the warning says it.
    StderrHold probing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        probing.Drop();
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
    // Only the rate may differ from the request, so Callback can rely on stereo floats and the
    // mixer takes its rate from have.
    b->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (b->device_ == 0) {
        // The text is copied before shutting the subsystem down, which could change it.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        probing.Drop();
        Debug::LogWarning("No sound: no audio device could be opened: " + why);
        return nullptr;
    }
    probing.Release();
    b->mixer_ = std::make_unique<SoftwareMixer>(have.freq, 2);
    // SDL opens devices paused. The mixer has to exist before this call, since Callback uses it
    // unchecked.
    SDL_PauseAudioDevice(b->device_, 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) {
        // Closing first ends the callbacks before the mixer is destroyed. A zero device_ means
        // Open already quit the subsystem.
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
    // A stereo float frame is 8 bytes, so 8192 bytes make 1024 frames.
    int frames = len / static_cast<int>(sizeof(float) * 2);
    auto* out = reinterpret_cast<float*>(stream);
    b->mixer_->Render(out, frames);
    std::uint64_t audible = 0;
    for (int f = 0; f < frames; ++f)
        if (std::fabs(out[2 * f]) > 1e-4f || std::fabs(out[2 * f + 1]) > 1e-4f) ++audible;
    b->audibleFrames_.fetch_add(audible, std::memory_order_relaxed);
}

void SdlAudioBackend::Sync(std::span<AudioSource* const> sources, float) {
    SDL_LockAudioDevice(device_);
    mixer_->Follow(sources);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
