#pragma once
// A mixer: named output groups, each with an exposed level parameter in dB. A resource loaded from a JSON
// file: {"groups": [{"name": "Music", "parameter": "MusicVolume", "level": 0}, ...]}.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

struct AudioMixerGroupSettings {
    std::string name;
    /// Name of the exposed level parameter; empty when the level is not exposed.
    std::string parameter;
    float levelDb = 0.0f;
};

class AudioMixer {
public:
    /// Throws std::invalid_argument on duplicate group or parameter names.
    AudioMixer(std::string name, const std::vector<AudioMixerGroupSettings>& groups);

    const std::string& name() const { return name_; }
    /// The group with that name, or none.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    /// Sets an exposed level (clamped to -80..+20 dB); false for an unknown parameter or a value that is not
    /// a number.
    bool SetFloat(const std::string& parameter, float dB);
    /// Reads an exposed level; false for an unknown parameter.
    bool GetFloat(const std::string& parameter, float& dB) const;

    static std::shared_ptr<AudioMixer> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

private:
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*> parameters_;
};

}  // namespace engine
