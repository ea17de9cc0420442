#include "scenes/catalog/ThemeCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/fx/Material.h"
#include "framework/utils/ColorUtils.h"

namespace vq::scenes {

bool RegisterThemeMaterials() {
    auto table = engine::Resources::Load<engine::TextAsset>("Data/Themes");
    if (!table) {
        engine::Debug::LogError("The theme table Data/Themes is missing");
        return false;
    }
    try {
        auto json = nlohmann::json::parse(table->text());
        const auto& themes = json.at("themes");
        if (!themes.is_array() || themes.size() != ThemeCount) throw std::runtime_error("expected 7 themes");
        for (std::size_t id = 0; id < themes.size(); ++id) {
            for (const char* part : {"MaterialBg", "MaterialRoad", "MaterialBack", "MaterialWalls"}) {
                const std::string key = part + std::to_string(id);
                const engine::Color color = ColorUtils::HexToColor(themes[id].at(part).get<std::string>());
                engine::Assets::Register<engine::Material>(key, [key, color] {
                    auto m = std::make_shared<engine::Material>(key);
                    m->SetColor(color);
                    return m;
                });
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The theme table Data/Themes is broken: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace vq::scenes
