/*
 * Creates the track state from the data asset on demand and advances it by scaled frame time. A
 * replaced state waits in old_ until the next Update, so one of its own handlers can replace it.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (state_ && !overwrite) return;
    if (state_) {
        // Tracks end first, while AnimationState() still gives End handlers the old state.
        state_->ClearTracks();
        // Handlers subscribed to the old state are carried over: the display is the same.
        auto fresh = std::make_unique<SkeletonAnimationState>(data_);
        fresh->Start() = state_->Start();
        fresh->Complete() = state_->Complete();
        fresh->End() = state_->End();
        old_.push_back(std::move(state_));
        state_ = std::move(fresh);
        return;
    }
    state_ = std::make_unique<SkeletonAnimationState>(data_);
}

SkeletonAnimationState& SkeletonAnimation::AnimationState() {
    if (!state_) Initialize(false);
    return *state_;
}

void SkeletonAnimation::Update() {
    old_.clear();
    if (state_) state_->Update(Time::deltaTime() * timeScale_);
}

}  // namespace engine
