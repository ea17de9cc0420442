#include "engine/audio/AudioClip.h"

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {}

float AudioClip::length() const {
    return pcm_.sampleRate > 0 ? static_cast<float>(static_cast<double>(samples()) / pcm_.sampleRate) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes) {
    DecodeResult r;
    if (bytes.substr(0, 4) == "RIFF")
        r = WavReader::Decode(bytes);
    else if (bytes.substr(0, 4) == "OggS")
        r = OggReader::Decode(bytes);
    else
        r.error = "neither a WAV nor an Ogg Vorbis file";
    if (!r.ok()) {
        Debug::LogError("Audio clip '" + name + "' could not be read: " + r.error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(r.pcm));
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::filesystem::path& withoutExt, const std::string& name) {
    for (const char* ext : {".wav", ".ogg"}) {
        auto p = withoutExt;
        p += ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p, ec)) continue;
        auto bytes = ReadWholeFile(p);
        if (!bytes) {
            Debug::LogError("Audio clip '" + name + "' could not be read from " + p.string());
            return nullptr;
        }
        return Decode(name, *bytes);
    }
    return nullptr;
}

}  // namespace engine
