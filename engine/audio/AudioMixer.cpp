/*
 * Keeps named groups with levels in decibels and lets callers read or set a level through the
 * parameter name a group exposes. The constructor fills groups_, which shares ownership of the
 * groups, and parameters_, which holds plain pointers to the same objects. Levels are clamped on
 * the way in, and an accepted change is passed on to the current audio system if there is one.
 * LoadResource turns a JSON file into settings for that constructor.
 */
#include "engine/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::string mixerName, float levelDb)
    : name_(std::move(name)), mixerName_(std::move(mixerName)), levelDb_(levelDb) {}

float AudioMixerGroup::gain() const { return DecibelsToGain(levelDb_); }

float AudioMixerGroup::DecibelsToGain(float dB) {
    // Written as a negated comparison so that NaN also gives silence. Between the limits the gain
    // is 10^(dB/20), so -20 dB gives 0.1.
    if (!(dB > kSilenceDb)) return 0.0f;
    return static_cast<float>(std::pow(10.0, std::min(dB, kMaxDb) / 20.0));
}

namespace {
float ClampLevel(float dB) { return std::clamp(dB, AudioMixerGroup::kSilenceDb, AudioMixerGroup::kMaxDb); }
}  // namespace

AudioMixer::AudioMixer(std::string name, const std::vector<AudioMixerGroupSettings>& groups) : name_(std::move(name)) {
    for (auto& g : groups) {
        if (FindGroup(g.name)) throw std::invalid_argument("mixer '" + name_ + "' has two groups named '" + g.name + "'");
        auto group = std::make_shared<AudioMixerGroup>(g.name, name_, ClampLevel(g.levelDb));
        if (!g.parameter.empty()) {
            // A second group under the same parameter would replace the first in the map and leave
            // it out of reach of SetFloat.
            if (parameters_.contains(g.parameter))
                throw std::invalid_argument("mixer '" + name_ + "' exposes '" + g.parameter + "' twice");
            parameters_[g.parameter] = group.get();
        }
        groups_.push_back(std::move(group));
    }
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    // Checked before clamping, because std::clamp lets NaN through.
    if (std::isnan(dB)) {
        Debug::LogError("Mixer '" + name_ + "': level '" + parameter + "' is not a number");
        return false;
    }
    it->second->levelDb_ = ClampLevel(dB);
    // Passes on the clamped level, which may differ from the one asked for.
    if (auto* audio = AudioSystem::Current()) audio->NotifyLevel(*this, parameter, it->second->levelDb_);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    dB = it->second->levelDb_;
    return true;
}

std::shared_ptr<AudioMixer> AudioMixer::LoadResource(const std::filesystem::path& withoutExt, const std::string& name) {
    auto path = withoutExt;
    path += ".mixer.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto bytes = ReadWholeFile(path);
    try {
        // Thrown inside the try so that an unreadable file, bad JSON, a missing name and the
        // constructor's duplicate errors all end in the same log line and a null result.
        if (!bytes) throw std::runtime_error("cannot read the file");
        auto j = nlohmann::json::parse(*bytes);
        std::vector<AudioMixerGroupSettings> groupList;
        for (auto& g : j.at("groups")) {
            AudioMixerGroupSettings s;
            s.name = g.at("name").get<std::string>();
            // Only the name is required: a group without a parameter cannot be set by SetFloat,
            // and one without a level starts at 0 dB.
            s.parameter = g.value("parameter", std::string());
            s.levelDb = g.value("level", 0.0f);
            groupList.push_back(std::move(s));
        }
        return std::make_shared<AudioMixer>(name, groupList);
    } catch (const std::exception& e) {
        Debug::LogError("Mixer '" + name + "' could not be read from " + path.string() + ": " + e.what());
        return nullptr;
    }
}

}  // namespace engine
