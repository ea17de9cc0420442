#pragma once
// An animation state machine: parameters (float, int, bool, trigger), states that play a motion (a clip by
// name), and transitions between them guarded by conditions on the parameters and, optionally, by how far
// the current state has played (exit time).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"

namespace engine {

class AnimatorController : public RuntimeAnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0;
    };
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct State {
        std::string name{};
        /// The clip name it plays (its own name when empty).
        std::string motion{};
        float speed = 1;
        bool loop = false;
    };
    struct Transition {
        /// The state it leaves; empty for any state.
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        /// Share of the state played (normalized time) before it may leave.
        float exitTime = 1;
    };

    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    const AnimatorController* graph() const override { return this; }
    std::shared_ptr<AnimationClip> Clip(const std::string& motion) const override;

    void AddParameter(Parameter p) { parameters_.push_back(std::move(p)); }
    /// Adds a state; the first one added is the default state.
    void AddState(State s);
    void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }
    void AddClip(std::shared_ptr<AnimationClip> clip);
    void SetDefaultState(std::string name) { default_ = std::move(name); }

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return default_; }
    const State* FindState(const std::string& name) const;
    const Parameter* FindParameter(const std::string& name) const;
    /// Every clip of the controller, in the order added.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::string default_;
};

}  // namespace engine
