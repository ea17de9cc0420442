#pragma once
// What an animator runs: a state graph, and the clip each state's motion plays.

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController;

class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    virtual const std::string& name() const = 0;
    /// The graph of states and transitions, or none.
    virtual const AnimatorController* graph() const = 0;
    /// The clip a motion name plays, or none.
    virtual std::shared_ptr<AnimationClip> Clip(const std::string& motion) const = 0;
};

}  // namespace engine
