/*
 * Builds audio events from JSON files and refuses anything it does not fully understand.
 * LoadResource reads the file and passes its text to FromJson, which checks the fields, loads the
 * clips and the mixer group they name and fills a Fields value for the new event. The helpers and
 * FromJson report problems by throwing; LoadResource turns those exceptions into a logged error
 * and a null result.
 */
#include "framework/audio/AudioEvent.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace vq {
namespace {

float Number(const nlohmann::json& j, const char* key, float def, float min, float max) {
    // The check has to come first: operator[] on a const json object is undefined for a missing
    // key. The default is returned without a range test.
    if (!j.contains(key)) return def;
    if (!j[key].is_number()) throw std::runtime_error(std::string("\"") + key + "\" must be a number");
    auto v = j[key].get<float>();
    // Both limits are allowed values, so a volume of 1 passes and 1.5 throws. NaN would slip
    // through the two comparisons, hence isfinite.
    if (!std::isfinite(v) || v < min || v > max)
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return v;
}

// Strictly a JSON boolean: 1 or "true" in quotes throws.
bool Flag(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return false;
    if (!j[key].is_boolean()) throw std::runtime_error(std::string("\"") + key + "\" must be true or false");
    return j[key].get<bool>();
}

std::string Text(const nlohmann::json& j, const char* key, const std::string& def) {
    if (!j.contains(key)) return def;
    if (!j[key].is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
    return j[key].get<std::string>();
}

}  // namespace

std::shared_ptr<AudioEvent> AudioEvent::FromJson(const std::string& name, const std::string& text) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    // A misspelt field such as "volme" is an error instead of a silent default. A field newly read
    // below must be added here too, or files using it are rejected.
    static const std::set<std::string> known = {"clips", "mixer", "mixerGroup", "volume", "randomVolume", "delay",
                                                "randomDelay", "pitch", "randomPitch", "minTimeBetweenPlay",
                                                "loop", "isSequence", "chanceOfPlaying"};
    for (auto& [key, value] : j.items())
        if (!known.contains(key)) throw std::runtime_error("unknown field \"" + key + "\"");

    Fields f;
    // A missing or empty list is accepted and gives an event without clips, but one clip that
    // cannot be found fails the whole event.
    if (j.contains("clips")) {
        if (!j["clips"].is_array()) throw std::runtime_error("\"clips\" must be a list of clip paths");
        for (auto& c : j["clips"]) {
            if (!c.is_string()) throw std::runtime_error("\"clips\" must be a list of clip paths");
            auto path = c.get<std::string>();
            auto clip = engine::Resources::Load<engine::AudioClip>(path);
            if (!clip) throw std::runtime_error("clip \"" + path + "\" not found");
            f.clips.push_back(std::move(clip));
        }
    }
    // "mixer" is looked at only when a group is named; without one, mixerGroup keeps its initial
    // value.
    std::string group = Text(j, "mixerGroup", "");
    if (!group.empty()) {
        std::string mixerPath = Text(j, "mixer", kDefaultMixer);
        auto mixer = engine::Resources::Load<engine::AudioMixer>(mixerPath);
        if (!mixer) throw std::runtime_error("mixer \"" + mixerPath + "\" not found");
        f.mixerGroup = mixer->FindGroup(group);
        if (!f.mixerGroup) throw std::runtime_error("mixer \"" + mixerPath + "\" has no group \"" + group + "\"");
    }
    // Just a sanity limit: delays and pitches may be negative, while volume and chanceOfPlaying
    // must lie between 0 and 1.
    constexpr float big = 1e6f;
    f.volume = Number(j, "volume", 1, 0, 1);
    f.randomVolume = Number(j, "randomVolume", 0, -big, big);
    f.delay = Number(j, "delay", 0, -big, big);
    f.randomDelay = Number(j, "randomDelay", 0, -big, big);
    f.pitch = Number(j, "pitch", 1, -big, big);
    f.randomPitch = Number(j, "randomPitch", 0, -big, big);
    f.minTimeBetweenPlay = Number(j, "minTimeBetweenPlay", 0, -big, big);
    f.loop = Flag(j, "loop");
    f.isSequence = Flag(j, "isSequence");
    f.chanceOfPlaying = Number(j, "chanceOfPlaying", 1, 0, 1);
    return std::make_shared<AudioEvent>(name, std::move(f));
}

std::shared_ptr<AudioEvent> AudioEvent::LoadResource(const std::filesystem::path& withoutExt, const std::string& name) {
    auto path = withoutExt;
    // Appended, not swapped in: a name like "boss.v2" becomes "boss.v2.json", where
    // replace_extension would give "boss.json".
    path += ".json";
    std::error_code ec;
    // A missing file returns null without a log entry, unlike one that exists but is broken. The
    // error_code overload reports a failed lookup without throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    try {
        auto bytes = engine::ReadWholeFile(path);
        // Thrown so that a failed read ends in the same log message as bad content.
        if (!bytes) throw std::runtime_error("the file cannot be read");
        return FromJson(name, *bytes);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Audio event '" + name + "' could not be read from " + path.string() + ": " + e.what());
        return nullptr;
    }
}

}  // namespace vq
