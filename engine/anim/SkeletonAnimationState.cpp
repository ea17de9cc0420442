/*
 * Plays entries on numbered tracks. Make looks up the duration, Begin swaps an entry in, Plan
 * fixes when the next queued one starts, and Update advances time, raises Complete and moves the
 * queue on. Handlers receive raw pointers and may change tracks from inside an event, so entries
 * leaving a track are parked in retired_ until the end of Update. A pointer to an entry that has
 * left its track must not be used after that.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include "engine/anim/SkeletonDataAsset.h"
#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<TrackEntry> SkeletonAnimationState::Make(int track, const std::string& animation, bool loop,
                                                         float delay) {
    auto duration = data_ ? data_->Duration(animation) : std::nullopt;
    if (!duration) {
        Debug::LogError("Animation not found: " + animation + (data_ ? " in " + data_->name() : std::string()));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animation = animation;
    e->duration = *duration;
    e->loop = loop;
    e->delay = delay;
    return e;
}

void SkeletonAnimationState::Finish(std::shared_ptr<TrackEntry> e) {
    if (!e) return;
    retired_.push_back(e);
    end_.Invoke(e.get());
}

// The new entry is in place and its successor planned before End and Start are raised, so
// GetCurrent already returns it to both handlers.
void SkeletonAnimationState::Begin(Track& t, std::shared_ptr<TrackEntry> e) {
    auto old = std::move(t.current);
    t.current = e;
    Plan(t);
    Finish(old);
    start_.Invoke(e.get());
}

void SkeletonAnimationState::Plan(Track& t) {
    if (t.queue.empty() || !t.current) return;
    float delay = t.queue.front()->delay;
    // With a current entry of 2 s, a delay of 0.5 starts the next at 0.5, a delay of 0 at 2, and
    // -0.5 at 1.5; -3 would give -1 and is raised to 0.
    t.nextStart = delay > 0 ? delay : t.current->duration + delay;
    if (t.nextStart < 0) t.nextStart = 0;
}

TrackEntry* SkeletonAnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    // Made before the track is touched, so an unknown animation leaves what is playing and queued
    // as it was.
    auto e = Make(track, animation, loop, 0);
    if (!e) return nullptr;
    Track& t = tracks_[track];
    // Dropped queue entries never started, so they raise no End.
    for (auto& q : t.queue) retired_.push_back(q);
    t.queue.clear();
    Begin(t, e);
    return e.get();
}

TrackEntry* SkeletonAnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    auto e = Make(track, animation, loop, delay);
    if (!e) return nullptr;
    Track& t = tracks_[track];
    if (!t.current) {
        Begin(t, e);
        return e.get();
    }
    t.queue.push_back(e);
    if (t.queue.size() == 1) Plan(t);
    return e.get();
}

TrackEntry* SkeletonAnimationState::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

void SkeletonAnimationState::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    for (auto& q : it->second.queue) retired_.push_back(q);
    it->second.queue.clear();
    // The move empties current before End is raised, so a handler finds the track free.
    Finish(std::move(it->second.current));
}

void SkeletonAnimationState::ClearTracks() {
    for (auto& [index, t] : tracks_) {
        for (auto& q : t.queue) retired_.push_back(q);
        t.queue.clear();
        Finish(std::move(t.current));
    }
}

void SkeletonAnimationState::Update(float delta) {
    std::vector<int> indices;
    // Indices are copied first, so a track added by a handler is not advanced until the next
    // update.
    for (auto& [i, t] : tracks_) indices.push_back(i);
    for (int i : indices) {
        auto it = tracks_.find(i);
        if (it == tracks_.end() || !it->second.current) continue;
        auto e = it->second.current;  // held: handlers may replace it
        float before = e->trackTime;
        e->trackTime += delta * timeScale_ * e->timeScale;
        // Completions passed in this step (each run of a looping entry; a finished one-shot completes once).
        if (e->duration > 0) {
            // trackTime keeps growing across loops: a 1 s loop stepped from 0.5 to 3.2 passes 1, 2
            // and 3 and completes three times.
            while (e->trackTime >= e->duration * float(e->completions + 1) && (e->loop || e->completions == 0)) {
                ++e->completions;
                complete_.Invoke(e.get());
                if (tracks_[i].current != e) break;
            }
        } else if (e->completions == 0 && e->trackTime >= before) {
            ++e->completions;
            complete_.Invoke(e.get());
        }
        Track& t = tracks_[i];
        if (t.current == e && !t.queue.empty() && e->trackTime >= t.nextStart) {
            auto next = t.queue.front();
            t.queue.pop_front();
            Begin(t, next);
        }
    }
    retired_.clear();
}

}  // namespace engine
