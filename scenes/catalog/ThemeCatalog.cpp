/*
 * Reads two JSON tables and registers one coloured material per entry under a key built from a
 * name and an id. Both loaders work alike: a missing or malformed table is logged and gives false,
 * and no std::exception leaves them. Materials registered before an error was found stay
 * registered.
 */
#include "scenes/catalog/ThemeCatalog.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/fx/Material.h"
#include "framework/utils/ColorUtils.h"

namespace vq::scenes {

namespace {
// The factory captures the key and color by value because it can run after this call has returned,
// when the arguments are gone.
void RegisterColorMaterial(const std::string& key, engine::Color color) {
    engine::Assets::Register<engine::Material>(key, [key, color] {
        auto m = std::make_shared<engine::Material>(key);
        m->SetColor(color);
        return m;
    });
}
}  // namespace

bool RegisterThemeMaterials() {
    auto table = engine::Resources::Load<engine::TextAsset>("Data/Themes");
    if (!table) {
        engine::Debug::LogError("The theme table Data/Themes is missing");
        return false;
    }
    try {
        auto json = nlohmann::json::parse(table->text());
        const auto& themes = json.at("themes");
        // The count is checked before any registration, so a table of the wrong length adds no
        // theme materials.
        if (!themes.is_array() || themes.size() != ThemeCount) throw std::runtime_error("expected 7 themes");
        for (std::size_t id = 0; id < themes.size(); ++id) {
            for (const char* part : {"MaterialBg", "MaterialRoad", "MaterialBack", "MaterialWalls"}) {
                // A theme's id is its position in the array, so reordering the table changes the
                // keys: the first entry gives MaterialBg0, the second MaterialBg1.
                const std::string key = part + std::to_string(id);
                RegisterColorMaterial(key, ColorUtils::HexToColor(themes[id].at(part).get<std::string>()));
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The theme table Data/Themes is broken: ") + e.what());
        return false;
    }
    return true;
}

// Unlike themes, balls carry their id in the entry, so their order in the table is free.
bool RegisterBallMaterials() {
    auto table = engine::Resources::Load<engine::TextAsset>("Data/BallLooks");
    if (!table) {
        engine::Debug::LogError("The ball table Data/BallLooks is missing");
        return false;
    }
    try {
        const auto json = nlohmann::json::parse(table->text());
        std::set<int> seen;
        for (const auto& ball : json.at("balls")) {
            const int id = ball.at("id").get<int>();
            if (id < FirstCustomBallId || id > LastCustomBallId) throw std::runtime_error("ball " + std::to_string(id) + " has no material");
            // insert reports false in second when the id was already there, which stops a later
            // entry from registering the same key again.
            if (!seen.insert(id).second) throw std::runtime_error("ball " + std::to_string(id) + " is listed twice");
            RegisterColorMaterial("Ball" + std::to_string(id), ColorUtils::HexToColor(ball.at("color").get<std::string>()));
        }
        // With the range and duplicate checks above, this proves that the table holds exactly one
        // entry for each id from FirstCustomBallId to LastCustomBallId.
        for (int id = FirstCustomBallId; id <= LastCustomBallId; ++id)
            if (!seen.contains(id)) throw std::runtime_error("ball " + std::to_string(id) + " is missing");
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The ball table Data/BallLooks is broken: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace vq::scenes
