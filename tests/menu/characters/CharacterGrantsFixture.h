#pragma once
// A headless engine with the character grants' services replaced: a profile of its own, a save counter, a
// rewarded ad whose availability the test sets and whose reports the test delivers, and
// the sounds played. Character portraits load by key "Portrait<id>".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "menu/characters/CharacterGrantServices.h"

namespace vq::testing {

class FakeGrantServices : public CharacterGrantServices {
public:
    Player player;
    int saves = 0;
    bool adLoaded = true;
    /// The callbacks of the ads shown, in order.
    std::vector<std::function<void()>> ads;
    std::vector<std::string> sounds;

    Player* Player1() override { return &player; }
    void SaveProfile() override { ++saves; }
    bool IsRewardedAdLoaded() override { return adLoaded; }
    void ShowRewardedAd(std::function<void()> callBack, bool) override { ads.push_back(std::move(callBack)); }
    void PlaySFX(const std::string& name) override { sounds.push_back(name); }
};

class CharacterGrantsTest : public ::testing::Test {
protected:
    static constexpr int CharacterCount = 14;

    CharacterGrantsTest() {
        engine::Debug::SetStderrEnabled(false);
        for (int id = 0; id < CharacterCount; ++id)
            engine::Assets::Register<engine::Sprite>(PortraitKey(id), [id] {
                return engine::Sprite::Create("Portrait" + std::to_string(id), 64, 64);
            });
        services.player.UnlockedCharacters = NewList<int>({0, 1, 2, 3});
        services.player.FreeUnlockedCharactersReceived = NewList<int>();
    }
    ~CharacterGrantsTest() override { engine::Debug::SetStderrEnabled(true); }

    static std::string PortraitKey(int id) { return "Portrait" + std::to_string(id); }
    int Plays(int id) {
        int plays = 0;
        if (services.player.AvailableCharacters) services.player.AvailableCharacters->TryGetValue(id, plays);
        return plays;
    }
    void Run(double seconds) { eng.RunFor(seconds, Frame); }

    static constexpr float Frame = 1.0f / 60.0f;
    engine::LogCapture log;
    engine::Engine eng;
    FakeGrantServices services;
};

}  // namespace vq::testing
