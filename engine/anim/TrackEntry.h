#pragma once
// One animation set or queued on a track of a skeleton.

#include <string>

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    std::string animation;
    /// Seconds one run takes.
    float duration = 0;
    bool loop = false;
    /// Seconds after the previous entry started (queued entries), before this one starts.
    float delay = 0;
    /// Seconds played (scaled by the time scales).
    float trackTime = 0;
    float timeScale = 1;
    /// Completed runs so far.
    int completions = 0;
};

}  // namespace engine
