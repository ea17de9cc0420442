#pragma once
// The tracks of a skeleton: each plays one animation and may have more queued behind it. An animation
// completes each time it reaches its duration (every run when looping), raising Complete; an entry that is
// replaced or cleared raises End. A queued entry starts `delay` seconds after the one before it started; a
// delay of 0 or less counts from that one's end. A finished entry that does not loop holds its last pose.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

class SkeletonDataAsset;

class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<SkeletonDataAsset> data = nullptr) : data_(std::move(data)) {}

    /// Plays an animation at once on a track, replacing what it played and dropping its queue; none (and an
    /// error logged) when the skeleton has no such animation.
    TrackEntry* SetAnimation(int track, const std::string& animation, bool loop);
    /// Queues an animation behind the track's last one (plays at once on an empty track).
    TrackEntry* AddAnimation(int track, const std::string& animation, bool loop, float delay);
    /// The entry playing on a track, or none.
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }

    Event<TrackEntry*>& Start() { return start_; }
    Event<TrackEntry*>& Complete() { return complete_; }
    Event<TrackEntry*>& End() { return end_; }

    /// Advances every track by `delta` seconds (before the time scales).
    void Update(float delta);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        /// trackTime of the current entry when the first queued one starts.
        float nextStart = 0;
    };
    std::shared_ptr<TrackEntry> Make(int track, const std::string& animation, bool loop, float delay);
    void Begin(Track& t, std::shared_ptr<TrackEntry> e);
    void Finish(std::shared_ptr<TrackEntry> e);
    void Plan(Track& t);

    std::shared_ptr<SkeletonDataAsset> data_;
    std::map<int, Track> tracks_;
    /// Entries replaced during this update, kept alive until it ends.
    std::vector<std::shared_ptr<TrackEntry>> retired_;
    float timeScale_ = 1;
    Event<TrackEntry*> start_, complete_, end_;
};

}  // namespace engine
