#pragma once
// A headless engine on the virtual clock (its audio goes to the recording backend), and a scratch
// assets folder for resources written by the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace testaudio {

inline std::filesystem::path ScratchDir() {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / ("vq-audio-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(p / "Resources");
    return p;
}

/// A mono clip of `seconds` at 1000 Hz sample rate, filled with `value`.
inline std::shared_ptr<engine::AudioClip> FlatClip(const std::string& name, float seconds, float value = 0.5f,
                                                   int rate = 1000) {
    engine::PcmData pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    pcm.samples.assign(static_cast<std::size_t>(std::lround(seconds * rate)), value);
    return std::make_shared<engine::AudioClip>(name, std::move(pcm));
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() { engine::Debug::SetStderrEnabled(false); }
    ~AudioTest() override {
        engine::Debug::SetStderrEnabled(true);
        std::error_code ec;
        std::filesystem::remove_all(assets_, ec);
    }

    /// Writes a file under the scratch Resources folder.
    void WriteResource(const std::string& relPath, const std::string& bytes) {
        auto p = assets_ / "Resources" / relPath;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    engine::RecordingAudioBackend& recorder() { return *audio.backendAs<engine::RecordingAudioBackend>(); }

    std::filesystem::path assets_ = ScratchDir();
    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{.assetsDir = assets_}};
    /// A headless engine's audio system: on the recorder.
    engine::AudioSystem& audio = *engine::AudioSystem::Current();
};

}  // namespace testaudio
