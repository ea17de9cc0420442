#pragma once
// The engine audio fixture with a mixer in its scratch assets folder, with helpers that
// write effect and music events with flat clips, and the boot-scene audio objects on demand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/WavBytes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioServices.h"

namespace testaudio {

class AudioFrameworkTest : public AudioTest {
protected:
    AudioFrameworkTest() {
        WriteResource("Audio/MasterMixer.mixer.json", R"({"groups": [
            {"name": "Music", "parameter": "MusicVolume"},
            {"name": "SFX", "parameter": "SFXVolume"},
            {"name": "Narrator", "parameter": "NarratorVolume"}]})");
    }
    /// A flat clip of `seconds` at 1000 Hz under the resource path.
    void WriteClip(const std::string& path, float seconds) {
        WriteResource(path + ".wav", MakeWav(std::vector<double>(static_cast<std::size_t>(seconds * 1000 + 0.5), 0.5),
                                             {.rate = 1000}));
    }
    /// Writes "Audio/SFX/<name>" with its own clip of `seconds`; `extra` adds JSON fields (", ..." form).
    void WriteSfx(const std::string& name, float seconds, const std::string& extra = "") {
        WriteClip("Audio/SFX/" + name, seconds);
        WriteResource("Audio/SFX/" + name + ".json",
                      R"({"clips": ["Audio/SFX/)" + name + R"("], "mixerGroup": "SFX")" + extra + "}");
    }
    void WriteMusic(const std::string& name, float seconds, const std::string& extra = R"(, "loop": true)") {
        WriteClip("Audio/Music/" + name, seconds);
        WriteResource("Audio/Music/" + name + ".json",
                      R"({"clips": ["Audio/Music/)" + name + R"("], "mixerGroup": "Music")" + extra + "}");
    }

    /// Builds the audio objects as the boot scene does; `configure` runs inside the scene builder, after the
    /// objects are made and before their awakes.
    vq::AudioController* Boot(std::function<void(vq::AudioController&)> configure = {}) {
        engine::SceneManager::RegisterScene("Boot", [configure] {
            vq::AudioController* c = vq::AudioServices::Build();
            if (configure) configure(*c);
        });
        eng.LoadSceneNow("Boot");
        return vq::AudioController::Instance();
    }

    engine::RecordingAudioBackend& rec() { return recorder(); }
    /// Clips of the Play entries so far, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (auto& r : recorder().Of(engine::AudioRecordKind::Play)) out.push_back(r.clip);
        return out;
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) eng.Step(dt);
    }
};

}  // namespace testaudio
