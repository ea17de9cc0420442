/*
 * Logs source events and level changes as they arrive, and stands in for a device by moving
 * playback positions arithmetically in Sync. Both kinds of entry go through Add, which bounds the
 * log. The query methods scan that log and return copies, so they know only the entries still
 * kept.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

const char* ToString(AudioRecordKind kind) {
    switch (kind) {
        case AudioRecordKind::Play: return "Play";
        case AudioRecordKind::Stop: return "Stop";
        case AudioRecordKind::Pause: return "Pause";
        case AudioRecordKind::UnPause: return "UnPause";
        case AudioRecordKind::End: return "End";
        case AudioRecordKind::Level: return "Level";
    }
    return "?";
}

namespace {
// Without a running engine, entries are stamped 0.
double GameTime() {
    Engine* e = Engine::TryCurrent();
    return e ? e->time().time : 0.0;
}
}  // namespace

// With capacity 3, a fourth entry pushes out the first. Capacity 0 must return early, or pop_front
// would run on an empty deque.
void RecordingAudioBackend::Add(AudioRecord r) {
    if (capacity_ == 0) return;
    if (records_.size() >= capacity_) records_.pop_front();
    records_.push_back(std::move(r));
}

// Values are copied into the entry, so it keeps what held at the event even if the source later
// changes or is destroyed. A missing object, clip or group leaves an empty string.
void RecordingAudioBackend::OnSourceEvent(const AudioSource& source, AudioSourceEvent event) {
    AudioRecord r;
    switch (event) {
        case AudioSourceEvent::Play: r.kind = AudioRecordKind::Play; break;
        case AudioSourceEvent::Stop: r.kind = AudioRecordKind::Stop; break;
        case AudioSourceEvent::Pause: r.kind = AudioRecordKind::Pause; break;
        case AudioSourceEvent::UnPause: r.kind = AudioRecordKind::UnPause; break;
        case AudioSourceEvent::End: r.kind = AudioRecordKind::End; break;
    }
    r.time = GameTime();
    r.sourceId = source.GetInstanceID();
    r.source = source.gameObject() ? source.gameObject()->name : std::string();
    r.clip = source.clip() ? source.clip()->name() : std::string();
    r.volume = source.volume();
    r.pitch = source.pitch();
    r.loop = source.loop();
    r.group = source.outputAudioMixerGroup() ? source.outputAudioMixerGroup()->name() : std::string();
    Add(std::move(r));
}

void RecordingAudioBackend::OnLevelChanged(const AudioMixer& mixer, const std::string& parameter, float dB) {
    AudioRecord r;
    r.kind = AudioRecordKind::Level;
    r.time = GameTime();
    r.mixer = mixer.name();
    r.parameter = parameter;
    r.value = dB;
    Add(std::move(r));
}

void RecordingAudioBackend::Sync(std::span<AudioSource* const> sources, float unscaledDelta) {
    for (AudioSource* s : sources) {
        // Paused sources are skipped and so keep their position.
        if (!s->isPlaying() || !s->clip()) continue;
        double length = s->clip()->length();
        // A 2 s clip at 1.9 s with a 0.1 s frame and pitch 1.5 reaches 2.05 s: a looping source
        // wraps to 0.05 s, any other finishes. Pitch 0 holds the position.
        double at = s->time() + static_cast<double>(unscaledDelta) * s->pitch();
        if (at < length) {
            // A looping clip of zero length must not reach the fmod below, which would yield NaN;
            // it finishes instead.
            s->ReportPosition(at);
        } else if (s->loop() && length > 0) {
            s->ReportPosition(std::fmod(at, length));
        } else {
            // The source answers with an End event through its audio system, which is how the
            // clip's end gets into the log of the installed backend.
            s->ReportFinished();
        }
    }
}

std::vector<AudioRecord> RecordingAudioBackend::Of(AudioRecordKind kind) const {
    std::vector<AudioRecord> out;
    for (auto& r : records_)
        if (r.kind == kind) out.push_back(r);
    return out;
}

std::vector<AudioRecord> RecordingAudioBackend::Of(AudioRecordKind kind, const std::string& clip) const {
    std::vector<AudioRecord> out;
    for (auto& r : records_)
        if (r.kind == kind && r.clip == clip) out.push_back(r);
    return out;
}

// Searches from the newest entry back, so the first match is the latest value. A level whose
// entries were pushed out or cleared gives none.
std::optional<float> RecordingAudioBackend::LastLevel(const std::string& parameter) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->kind == AudioRecordKind::Level && it->parameter == parameter) return it->value;
    return std::nullopt;
}

std::vector<float> RecordingAudioBackend::Levels(const std::string& parameter) const {
    std::vector<float> out;
    for (auto& r : records_)
        if (r.kind == AudioRecordKind::Level && r.parameter == parameter) out.push_back(r.value);
    return out;
}

}  // namespace engine
