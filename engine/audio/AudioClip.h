#pragma once
// A sound loaded into memory: a resource by path ("Audio/SFX/Click" finds Click.wav or Click.ogg).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/PcmData.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, PcmData pcm);
    /// A clip over samples that other clips may share.
    AudioClip(std::string name, std::shared_ptr<const PcmData> pcm);

    const std::string& name() const { return name_; }
    /// Sample rate in Hz.
    int frequency() const { return pcm_->sampleRate; }
    int channels() const { return pcm_->channels; }
    /// Length in sample frames.
    int samples() const { return pcm_->frames(); }
    /// Length in seconds.
    float length() const;
    const std::vector<float>& data() const { return pcm_->samples; }

    /// Decodes a WAV or Ogg Vorbis file's bytes (by their signature); none, with the reason logged, when they
    /// cannot be read.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::string_view bytes);
    /// Resource loader: `withoutExt` + ".wav", else + ".ogg". A file whose bytes this process already decoded
    /// (in any engine) shares those samples instead of being decoded again.
    static std::shared_ptr<AudioClip> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

private:
    std::string name_;
    std::shared_ptr<const PcmData> pcm_;
};

}  // namespace engine
