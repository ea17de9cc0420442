#pragma once
// The backend of headless runs and tests: no device; every play, stop, pause, resume, clip end and level
// change is recorded with the game time, and playback advances with the frame's real time times the pitch.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioRecord.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

class RecordingAudioBackend : public IAudioBackend {
public:
    /// Keeps the newest `capacity` entries (a long headless run does not grow without end).
    explicit RecordingAudioBackend(std::size_t capacity = 100000) : capacity_(capacity) {}

    void OnSourceEvent(const AudioSource& source, AudioSourceEvent event) override;
    void OnLevelChanged(const AudioMixer& mixer, const std::string& parameter, float dB) override;
    void Sync(std::span<AudioSource* const> sources, float unscaledDelta) override;

    const std::deque<AudioRecord>& records() const { return records_; }
    std::vector<AudioRecord> Of(AudioRecordKind kind) const;
    /// Entries of one kind for one clip.
    std::vector<AudioRecord> Of(AudioRecordKind kind, const std::string& clip) const;
    /// The last value written to an exposed level, if any.
    std::optional<float> LastLevel(const std::string& parameter) const;
    /// Every value written to an exposed level, in order.
    std::vector<float> Levels(const std::string& parameter) const;
    void Clear() { records_.clear(); }

private:
    void Add(AudioRecord r);
    std::size_t capacity_;
    std::deque<AudioRecord> records_;
};

}  // namespace engine
