#pragma once
// A seeded headless engine whose resources are a folder of the test's own, holding the pictures the player
// cards and the reward popups load: flags ("Flags/us", "Flags/de"), fourteen portraits ("Portraits/P0" to
// "P13") and two league icons; with a canvas and the matching character and league tables.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/records/Character.h"
#include "app/records/LeagueInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace cardtest {

/// A resource folder with small pictures, removed with the object.
class PictureFolder {
public:
    PictureFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-cards-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root = pattern;
        for (const char* flag : {"us", "de"}) Write("Flags/" + std::string(flag), 60, 40);
        for (int i = 0; i < 14; ++i) Write("Portraits/P" + std::to_string(i), 240, 240);
        Write("Leagues/Master", 125, 75);
        Write("Leagues/Champion", 90, 75);
    }
    ~PictureFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    /// The head of a PNG picture (all the engine reads of one) under Resources/.
    void Write(const std::string& path, std::uint32_t w, std::uint32_t h) {
        const auto file = root / "Resources" / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
        s += std::string(5, '\0');
        std::ofstream(file, std::ios::binary) << s;
    }
    std::filesystem::path root;
};

class CardTest : public ::testing::Test {
protected:
    CardTest() {
        engine::Debug::SetStderrEnabled(false);
        for (int i = 0; i < 14; ++i) {
            vq::Character::Data d;
            d.id = i;
            d.price = 10 * i;
            d.portraitImg = "Portraits/P" + std::to_string(i);
            characters.emplace_back(d);
        }
        leagues.emplace_back(vq::LeagueInfo::Data{vq::LeagueDivisions::MasterII, "MASTER II", "", 0, 0, 0, "Leagues/Master"});
        leagues.emplace_back(vq::LeagueInfo::Data{vq::LeagueDivisions::Champion, "CHAMPION", "", 0, 0, 0, "Leagues/Champion"});
        leagues.emplace_back(vq::LeagueInfo::Data{vq::LeagueDivisions::ChallengerI, "CHALLENGER I", "", 0, 0, 0, "Leagues/Master"});
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    ~CardTest() override {
        eng.Shutdown();
        engine::Debug::SetStderrEnabled(true);
    }

    engine::EngineOptions Options() const {
        engine::EngineOptions o;
        o.seed = 4321;
        o.assetsDir = pictures.root;
        return o;
    }
    engine::RectTransform* CanvasRect() const { return engine::RectTransform::Require(canvas->gameObject()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kFrame);
    }

    static constexpr float kFrame = 0.01f;
    PictureFolder pictures;
    engine::LogCapture log;
    engine::Engine eng{Options()};
    std::vector<vq::Character> characters;
    std::vector<vq::LeagueInfo> leagues;
    engine::Canvas* canvas = nullptr;
};

}  // namespace cardtest
