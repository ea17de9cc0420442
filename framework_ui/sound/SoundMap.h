#pragma once
// Maps effect and theme values to resource paths by the values' names, and the manager base that builds such
// a map and plays typed keys through the processor.

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/utils/AnnotationRegistry.h"
#include "framework_ui/sound/SoundProcessor.h"

namespace OrvaneGames::Sound {

/// The text form of a key: a text as it is, an enumeration value by its registered member name (its number
/// when it has none).
template <class T>
std::string KeyName(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value));
        for (const vq::EnumMemberInfo& member : vq::AnnotationRegistry::EnumMembers(typeid(T)))
            if (member.Number == number) return member.Name;
        return std::to_string(number);
    } else {
        return std::string(value);
    }
}

template <class TEffect, class TSoundTheme>
class SoundMap : public ISoundMap {
public:
    /// A name added again keeps the later path.
    void AddEffect(const TEffect& effect, std::string path) { _sfxToPath[KeyName(effect)] = std::move(path); }
    void AddSoundTheme(const TSoundTheme& theme, std::string path) { _musicToPath[KeyName(theme)] = std::move(path); }
    std::string GetEffectPath(const std::string& name) const override { return Find(_sfxToPath, name); }
    std::string GetSoundThemePath(const std::string& name) const override { return Find(_musicToPath, name); }

private:
    static std::string Find(const std::map<std::string, std::string>& map, const std::string& name) {
        auto it = map.find(name);
        return it == map.end() ? std::string() : it->second;
    }
    std::map<std::string, std::string> _sfxToPath;
    std::map<std::string, std::string> _musicToPath;
};

/// A game's sound manager derives from this with itself as TType and fills the map in BuildSoundMap.
template <class TType, class TEffect, class TSoundTheme>
class AbstractSoundManager {
public:
    virtual ~AbstractSoundManager() = default;

    /// The one manager of TType: made, its map built and handed to the processor on first use.
    static TType& Instance() {
        static const std::unique_ptr<TType> instance = [] {
            auto manager = std::make_unique<TType>();
            AbstractSoundManager& base = *manager;
            base.BuildSoundMap(*base._map);
            if (SoundProcessor* processor = SoundProcessor::Instance()) processor->Initialize(base._map);
            return manager;
        }();
        return *instance;
    }

    std::shared_ptr<SFXToken> PlayEffect(const TEffect& effect) {
        SoundProcessor* processor = SoundProcessor::Instance();
        return processor ? processor->PlayEffect(KeyName(effect)) : nullptr;
    }
    void PlayMusic(const TSoundTheme& music) {
        if (SoundProcessor* processor = SoundProcessor::Instance()) processor->PlayMusic(KeyName(music));
    }

protected:
    virtual void BuildSoundMap(SoundMap<TEffect, TSoundTheme>& map) = 0;
    std::shared_ptr<SoundMap<TEffect, TSoundTheme>> _map = std::make_shared<SoundMap<TEffect, TSoundTheme>>();
};

}  // namespace OrvaneGames::Sound
