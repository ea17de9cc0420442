#pragma once
// A state machine shared with a base controller, with some of its clips replaced by name (clips loaded for
// the characters of a match). An entry set to none plays the base controller's clip again.

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base, std::string name = "Override")
        : base_(std::move(base)), name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    const AnimatorController* graph() const override { return base_.get(); }
    std::shared_ptr<AnimationClip> Clip(const std::string& motion) const override;

    /// The clip replacing the base's clip of that name, or none.
    std::shared_ptr<AnimationClip> GetOverride(const std::string& clipName) const;
    void SetOverride(const std::string& clipName, std::shared_ptr<AnimationClip> clip);
    int overridesCount() const { return static_cast<int>(overrides_.size()); }
    const std::shared_ptr<AnimatorController>& baseController() const { return base_; }

private:
    std::shared_ptr<AnimatorController> base_;
    std::string name_;
    std::map<std::string, std::shared_ptr<AnimationClip>> overrides_;
};

}  // namespace engine
