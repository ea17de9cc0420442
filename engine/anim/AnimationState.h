#pragma once
// One clip of a legacy animation component, with its own time, speed and wrap mode.

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)), wrapMode_(clip_ ? clip_->wrapMode() : WrapMode::Default) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    /// Seconds into the clip.
    float time = 0;
    float speed = 1;
    /// 0 to 1; fades during a cross-fade.
    float weight = 0;
    bool enabled = false;
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode m) { wrapMode_ = m; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }

private:
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    WrapMode wrapMode_;
};

}  // namespace engine
