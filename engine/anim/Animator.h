#pragma once
// Runs an animation state machine on an object: the current state plays its motion's clip; every frame the
// first transition (in the controller's order) whose conditions hold moves it on, using up the triggers it
// read. Play jumps to a state by name. Without a clip a state lasts no time. Hiding the object sends it back
// to the default state when it is shown again; the parameters keep their values.

#include <map>
#include <memory>
#include <string>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> c);
    /// Whether a state machine is attached.
    bool hasController() const { return controller_ && controller_->graph(); }

    /// Jumps to a state, `normalizedTime` into it; false (and a warning) for an unknown state.
    bool Play(const std::string& stateName, float normalizedTime = 0);
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    const std::string& currentStateName() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    /// How far the current state has played, in lengths of its clip (above 1 for a looping state that
    /// came round).
    float normalizedTime() const;
    /// The clip the current state plays, or none.
    std::shared_ptr<AnimationClip> currentClip() const;
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    void Update() override;
    void OnDisable() override { state_.clear(); }

private:
    bool Set(const std::string& name, float v, int type);
    void Enter(const std::string& state, float normalizedTime);

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::map<std::string, float> values_;
    std::string state_;
    float time_ = 0;
    float speed_ = 1;
};

}  // namespace engine
