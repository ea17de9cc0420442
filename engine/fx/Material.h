#pragma once
// A surface description: named colour, texture and number properties ("_Color", "_MainTex", ...).

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/fx/Texture2D.h"
#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) { colors_["_Color"] = Color::white(); }
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    /// The main colour, "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    /// The main texture, "_MainTex".
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    bool HasProperty(const std::string& property) const;
    /// The colour property, or clear black when the material has none.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> t) { textures_[property] = std::move(t); }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }

    /// Resource loader: "<path>.mat.json" with {"color": [r, g, b, a], "texture": "resource path"}.
    static std::shared_ptr<Material> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

private:
    std::string name_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
