#pragma once
// The sound device backend: an SDL audio device whose callback mixes the sources with SoftwareMixer. Opened
// only by a run with a window; headless runs use the recording backend.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

class SdlAudioBackend : public IAudioBackend {
public:
    /// Opens the default output device; none (with a warning logged) when there is no usable device.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    void Sync(std::span<AudioSource* const> sources, float unscaledDelta) override;

    int outputRate() const { return mixer_ ? mixer_->outputRate() : 0; }
    /// Name of the SDL audio driver in use.
    std::string driver() const;
    /// Output frames handed to the device so far that carried sound (not silence).
    std::uint64_t audibleFrames() const { return audibleFrames_.load(std::memory_order_relaxed); }

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, std::uint8_t* stream, int len);

    std::uint32_t device_ = 0;
    std::unique_ptr<SoftwareMixer> mixer_;
    std::atomic<std::uint64_t> audibleFrames_{0};
};

}  // namespace engine
