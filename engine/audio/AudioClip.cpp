#include "engine/audio/AudioClip.h"

#include <map>
#include <mutex>

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

/// Samples decoded in this process, by file, with the bytes they came from. The simulator, the benchmarks and
/// the tests make one engine after another, and each would otherwise decode the same sounds again.
struct DecodedFile {
    std::string bytes;
    std::shared_ptr<const PcmData> pcm;
};

/// Bytes of samples kept; files decoded past it are not kept.
constexpr std::size_t kDecodedBudget = std::size_t{64} << 20;

struct DecodedFiles {
    std::mutex mutex;
    std::map<std::string, DecodedFile> files;
    std::size_t sampleBytes = 0;
};

DecodedFiles& Decoded() {
    static DecodedFiles decoded;
    return decoded;
}

std::size_t SampleBytes(const PcmData& pcm) { return pcm.samples.size() * sizeof(float); }

std::shared_ptr<const PcmData> DecodePcm(const std::string& name, std::string_view bytes) {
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
    return std::make_shared<const PcmData>(std::move(r.pcm));
}

/// The samples of a file's bytes: those decoded before from the same bytes, else decoded now (and kept).
std::shared_ptr<const PcmData> DecodeFile(const std::string& path, const std::string& name, std::string bytes) {
    DecodedFiles& decoded = Decoded();
    {
        std::lock_guard lock(decoded.mutex);
        auto it = decoded.files.find(path);
        if (it != decoded.files.end() && it->second.bytes == bytes) return it->second.pcm;
    }
    auto pcm = DecodePcm(name, bytes);
    if (!pcm) return nullptr;
    std::lock_guard lock(decoded.mutex);
    auto it = decoded.files.find(path);
    if (it != decoded.files.end()) {
        // The file changed since: the old samples give way.
        decoded.sampleBytes -= SampleBytes(*it->second.pcm);
        decoded.files.erase(it);
    }
    if (decoded.sampleBytes + SampleBytes(*pcm) <= kDecodedBudget) {
        decoded.sampleBytes += SampleBytes(*pcm);
        decoded.files.emplace(path, DecodedFile{std::move(bytes), pcm});
    }
    return pcm;
}

}  // namespace

AudioClip::AudioClip(std::string name, PcmData pcm)
    : AudioClip(std::move(name), std::make_shared<const PcmData>(std::move(pcm))) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const PcmData> pcm)
    : name_(std::move(name)), pcm_(pcm ? std::move(pcm) : std::make_shared<const PcmData>()) {}

float AudioClip::length() const {
    return pcm_->sampleRate > 0 ? static_cast<float>(static_cast<double>(samples()) / pcm_->sampleRate) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes) {
    auto pcm = DecodePcm(name, bytes);
    return pcm ? std::make_shared<AudioClip>(std::move(name), std::move(pcm)) : nullptr;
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
        auto pcm = DecodeFile(p.string(), name, std::move(*bytes));
        return pcm ? std::make_shared<AudioClip>(name, std::move(pcm)) : nullptr;
    }
    return nullptr;
}

}  // namespace engine
