#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"

using namespace engine;

// The device backend against SDL's file-writing audio driver: what the callback mixes lands in a file, which
// shows the whole path (open, per-frame hand-over, resampling, gain, end of clip) without a sound card.
TEST(SdlAudioBackend, MixesPlayingSourcesIntoTheDevice) {
    Debug::SetStderrEnabled(false);
    auto dir = testaudio::ScratchDir();
    auto file = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);  // ms per buffer: about ten times faster than real time
    int rate = 0;
    bool ended = false;
    {
        Engine eng{EngineOptions{}};
        auto device = SdlAudioBackend::Open();
        ASSERT_TRUE(device) << "the disk audio driver did not open";
        EXPECT_EQ(device->driver(), "disk");
        rate = device->outputRate();
        AudioSystem::Current()->SetBackend(std::move(device));
        auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        src->SetClip(testaudio::FlatClip("Flat", 0.1f, 0.5f, 1000));
        src->SetVolume(0.5f);
        src->Play();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (src->isPlaying() && std::chrono::steady_clock::now() < deadline) {
            eng.Step(0.005f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ended = !src->isPlaying();
    }
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(ended) << "the clip never finished on the device";
    auto bytes = ReadWholeFile(file);
    ASSERT_TRUE(bytes);
    const float* s = reinterpret_cast<const float*>(bytes->data());
    std::size_t n = bytes->size() / sizeof(float);
    int steady = 0, loud = 0;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        EXPECT_EQ(s[i], s[i + 1]);  // a mono clip reaches both sides alike
        if (std::fabs(s[i] - 0.25f) < 1e-6f) ++steady;
        if (std::fabs(s[i]) > 0.2501f) ++loud;
    }
    // 0.1 s of clip at the device's rate, less the last source sample's fade towards silence.
    int expected = rate / 10 - rate / 1000;
    EXPECT_NEAR(steady, expected, 2);
    EXPECT_EQ(loud, 0);
    std::filesystem::remove_all(dir);
    Debug::SetStderrEnabled(true);
}
