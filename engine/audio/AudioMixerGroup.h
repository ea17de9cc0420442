#pragma once
// One output group of a mixer (music, effects, narrator): sources routed to it are scaled by its level.

#include <string>

namespace engine {

class AudioMixerGroup {
public:
    /// Levels at or below this are silence.
    static constexpr float kSilenceDb = -80.0f;
    /// The loudest level a group can be set to.
    static constexpr float kMaxDb = 20.0f;

    AudioMixerGroup(std::string name, std::string mixerName, float levelDb);

    const std::string& name() const { return name_; }
    /// Name of the mixer the group belongs to.
    const std::string& mixerName() const { return mixerName_; }
    float levelDb() const { return levelDb_; }
    /// Linear gain: 10^(dB/20), exactly 0 at -80 dB and below; above 1 for positive levels.
    float gain() const;

    /// Gain of a level in dB, as gain() computes it.
    static float DecibelsToGain(float dB);

private:
    friend class AudioMixer;
    std::string name_;
    std::string mixerName_;
    float levelDb_;
};

}  // namespace engine
