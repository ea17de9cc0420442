/*
 * Looks up the parts of a state machine by name, and lets an override controller put its own clips
 * in front of a base controller's. Lookups scan in the order of adding, so the first of two equal
 * names wins, and a name not found gives null.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorOverrideController.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimatorController::Clip(const std::string& motion) const {
    for (auto& c : clips_)
        if (c->name() == motion) return c;
    return nullptr;
}

void AnimatorController::AddState(State s) {
    // The motion must be filled in before the state is stored, since Animator looks clips up by
    // motion alone.
    if (s.motion.empty()) s.motion = s.name;
    if (states_.empty() && default_.empty()) default_ = s.name;
    states_.push_back(std::move(s));
}

void AnimatorController::AddClip(std::shared_ptr<AnimationClip> clip) {
    // Null clips are dropped because Clip reads the name of each entry unchecked.
    if (clip) clips_.push_back(std::move(clip));
}

// The pointer leads into the state list, so adding a state may invalidate it.
const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const { return clips_; }

std::shared_ptr<AnimationClip> AnimatorOverrideController::Clip(const std::string& motion) const {
    if (auto o = GetOverride(motion)) return o;
    return base_ ? base_->Clip(motion) : nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetOverride(const std::string& clipName) const {
    auto it = overrides_.find(clipName);
    return it == overrides_.end() ? nullptr : it->second;
}

// A null clip removes the override, and Clip then falls back to the base controller.
void AnimatorOverrideController::SetOverride(const std::string& clipName, std::shared_ptr<AnimationClip> clip) {
    if (clip)
        overrides_[clipName] = std::move(clip);
    else
        overrides_.erase(clipName);
}

}  // namespace engine
