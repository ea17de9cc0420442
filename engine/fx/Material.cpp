/*
 * Reads named properties from three separate maps and builds materials from JSON files. A property
 * that is not there reads as a neutral default, not an error. The loader gives null without a
 * message when there is no readable file, and logs an error and gives null when the content is
 * malformed.
 */
#include "engine/fx/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {

// A texture property set to null still counts as present, because its key stays in the map.
bool Material::HasProperty(const std::string& p) const {
    return colors_.contains(p) || textures_.contains(p) || floats_.contains(p);
}

Color Material::GetColor(const std::string& p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color::clear() : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? nullptr : it->second;
}

float Material::GetFloat(const std::string& p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
}

std::shared_ptr<Material> Material::LoadResource(const std::filesystem::path& withoutExt, const std::string& name) {
    auto p = withoutExt;
    // Appending keeps dots in the name: "wood.v2" becomes "wood.v2.mat.json", where replacing the
    // extension would lose ".v2".
    p += ".mat.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return nullptr;
    auto text = ReadWholeFile(p);
    if (!text) return nullptr;
    // The last argument turns parse exceptions off; bad text yields a discarded value, tested
    // next.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Material " + name + ": not a JSON object");
        return nullptr;
    }
    // A new material is already white, so a file without "color" gives a white one.
    auto m = std::make_shared<Material>(name);
    if (auto c = j.find("color"); c != j.end()) {
        if (!c->is_array() || c->size() < 3 || c->size() > 4 ||
            !std::all_of(c->begin(), c->end(), [](const nlohmann::json& v) { return v.is_number(); })) {
            Debug::LogError("Material " + name + ": \"color\" must be 3 or 4 numbers");
            return nullptr;
        }
        m->SetColor(Color((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                          c->size() == 4 ? (*c)[3].get<float>() : 1.0f));
    }
    if (auto t = j.find("texture"); t != j.end()) {
        if (!t->is_string()) {
            Debug::LogError("Material " + name + ": \"texture\" must be a resource path");
            return nullptr;
        }
        auto tex = Resources::Load<Texture2D>(t->get<std::string>());
        // A missing texture does not fail the load: the material is returned with a null main
        // texture.
        if (!tex) Debug::LogWarning("Material " + name + ": texture " + t->get<std::string>() + " is missing");
        m->SetMainTexture(tex);
    }
    return m;
}

}  // namespace engine
