#pragma once
// A named sound: its clips and how to play them. A resource: "Audio/SFX/Click" is read from Click.json,
// whose "clips" name clip resources ("Audio/SFX/Click" again finds Click.wav or Click.ogg) and whose
// "mixerGroup" names a group of the mixer "mixer" (default "Audio/MasterMixer").

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace vq {

class AudioEvent {
public:
    static constexpr const char* kDefaultMixer = "Audio/MasterMixer";

    struct Fields {
        std::vector<std::shared_ptr<engine::AudioClip>> clips{};
        std::shared_ptr<engine::AudioMixerGroup> mixerGroup{};
        float volume = 1;
        float randomVolume = 0;
        float delay = 0;
        float randomDelay = 0;
        float pitch = 1;
        float randomPitch = 0;
        float minTimeBetweenPlay = 0;
        bool loop = false;
        bool isSequence = false;
        float chanceOfPlaying = 1;
    };

    AudioEvent(std::string name, Fields fields) : name_(std::move(name)), f_(std::move(fields)) {}

    /// The asset's name.
    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<engine::AudioClip>>& Clips() const { return f_.clips; }
    const std::shared_ptr<engine::AudioMixerGroup>& MixerGroup() const { return f_.mixerGroup; }
    float Volume() const { return f_.volume; }
    float RandomVolume() const { return f_.randomVolume; }
    float Delay() const { return f_.delay; }
    float RandomDelay() const { return f_.randomDelay; }
    float Pitch() const { return f_.pitch; }
    float RandomPitch() const { return f_.randomPitch; }
    /// Carried by the asset; no playback rule reads it.
    float MinTimeBetweenPlay() const { return f_.minTimeBetweenPlay; }
    bool Loop() const { return f_.loop; }
    bool IsSequence() const { return f_.isSequence; }
    float ChanceOfPlaying() const { return f_.chanceOfPlaying; }

    /// Reads an event from its JSON text; throws std::runtime_error naming what is wrong.
    static std::shared_ptr<AudioEvent> FromJson(const std::string& name, const std::string& text);
    /// Resource loader: `withoutExt` + ".json"; none when there is no such file, none with the reason logged
    /// when it cannot be read.
    static std::shared_ptr<AudioEvent> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

private:
    std::string name_;
    Fields f_;
};

}  // namespace vq
