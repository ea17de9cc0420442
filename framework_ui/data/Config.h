#pragma once
// A configuration base: a settings object stored as a file in the "Configs" folder of the data folder, or
// read from a text resource. TConfig is the configuration class itself; it lists its fields (Archive.h).
// File names are checked before they build a path: a plain file name only.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Resources.h"
#include "framework/log/MonoLog.h"
#include "framework/observable/Observable.h"
#include "framework_ui/data/SerializationPolicy.h"
#include "framework_ui/files/SafeFiles.h"

namespace OrvaneGames::Configs {

template <class TConfig, class TPolicy>
class Config : public vq::Observable {
public:
    static constexpr const char* CONFIGS_FOLDER = "Configs";

    Config() = default;
    explicit Config(std::string name) : _name(std::move(name)) {}
    virtual ~Config() = default;

    /// Reads the file `name` of the configs folder; std::invalid_argument for a name that is not plain,
    /// std::runtime_error when it is missing or does not parse.
    static std::shared_ptr<TConfig> Load(const std::string& name) {
        TPolicy policy;
        std::ifstream in(FilePath(name), std::ios::binary);
        if (!in) throw std::runtime_error("Unable to open config " + FilePath(name).string());
        auto config = std::make_shared<TConfig>();
        policy.RestoreInto(in, *config);
        config->OnRestored();
        return config;
    }
    /// Reads the text resource "Configs/<name without extension>".
    static std::shared_ptr<TConfig> LoadFromResources(const std::string& name) {
        Data::SafeFiles::RequirePlainFileName(name, "Config name");
        TPolicy policy;
        std::string path = (std::filesystem::path(CONFIGS_FOLDER) / name).replace_extension().string();
        vq::MonoLog::Log(vq::MonoLogChannel::Core, "LoadFromResources: " + path);
        std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
        if (!text) throw std::runtime_error("No text resource " + path);
        vq::MonoLog::Log(vq::MonoLogChannel::Core, "textAssets: " + text->name());
        vq::MonoLog::Log(vq::MonoLogChannel::Core, "textAssets: TextAsset");
        return LoadFromString(text->text());
    }
    static std::shared_ptr<TConfig> LoadFromString(const std::string& text) {
        TPolicy policy;
        auto config = std::make_shared<TConfig>();
        policy.RestoreInto(text, *config);
        config->OnRestored();
        return config;
    }

    /// Writes this configuration to the file `name` of the configs folder (through a temporary file).
    void Save(const std::string& name) {
        std::filesystem::path path = FilePath(name);
        std::filesystem::create_directories(path.parent_path());
        vq::MonoLog::Log(vq::MonoLogChannel::Info, "Saving config " + path.string());
        const TConfig* self = dynamic_cast<const TConfig*>(this);
        if (!self) throw std::logic_error("Config is not a " + engine::ComponentType::NameOf(typeid(TConfig)));
        TPolicy policy;
        Data::SafeFiles::WriteAtomically(path, policy.StoreToString(*self));
    }
    void Save() { Save(_name); }

    /// Runs on every loaded object.
    virtual void OnRestored() {}

protected:
    std::string _name;

private:
    static std::filesystem::path FilePath(const std::string& name) {
        Data::SafeFiles::RequirePlainFileName(name, "Config name");
        return engine::Application::persistentDataPath() / CONFIGS_FOLDER / name;
    }
};

}  // namespace OrvaneGames::Configs
