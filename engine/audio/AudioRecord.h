#pragma once
// One entry of the recording backend's log.

#include <cstdint>
#include <string>

namespace engine {

enum class AudioRecordKind { Play, Stop, Pause, UnPause, End, Level };

const char* ToString(AudioRecordKind kind);

struct AudioRecord {
    AudioRecordKind kind = AudioRecordKind::Play;
    /// Game time (scaled seconds) of the entry.
    double time = 0;
    // Source entries.
    std::int64_t sourceId = 0;
    std::string source;  ///< the source's object name
    std::string clip;
    float volume = 0;
    float pitch = 0;
    bool loop = false;
    std::string group;
    // Level entries.
    std::string mixer;
    std::string parameter;
    float value = 0;
};

}  // namespace engine
