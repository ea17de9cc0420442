/*
 * Steps a state machine whose graph and clips come from the controller, while this component holds
 * the current state, its time and the parameter values. Setters write parameters as floats, and
 * Update reads them to choose a transition. Play and Update both change state through Enter. An
 * empty state name means nothing has been entered yet, and the next Update then enters the default
 * state.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

using Type = AnimatorController::ParameterType;

// A new controller discards the current state and all parameter values, then loads the defaults
// its graph declares.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> c) {
    controller_ = std::move(c);
    state_.clear();
    values_.clear();
    if (auto* g = controller_ ? controller_->graph() : nullptr)
        for (auto& p : g->parameters()) values_[p.name] = p.defaultValue;
}

// The declared type must match as well as the name, so SetBool on a trigger changes nothing and
// gives the same warning as an unknown name.
bool Animator::Set(const std::string& name, float v, int type) {
    const AnimatorController* g = controller_ ? controller_->graph() : nullptr;
    const auto* p = g ? g->FindParameter(name) : nullptr;
    if (!p || static_cast<int>(p->type) != type) {
        Debug::LogWarning("Parameter '" + name + "' does not exist.");
        return false;
    }
    values_[name] = v;
    return true;
}

void Animator::SetBool(const std::string& n, bool v) { Set(n, v ? 1.0f : 0.0f, static_cast<int>(Type::Bool)); }
void Animator::SetInteger(const std::string& n, int v) { Set(n, static_cast<float>(v), static_cast<int>(Type::Int)); }
void Animator::SetFloat(const std::string& n, float v) { Set(n, v, static_cast<int>(Type::Float)); }
void Animator::SetTrigger(const std::string& n) { Set(n, 1.0f, static_cast<int>(Type::Trigger)); }
void Animator::ResetTrigger(const std::string& n) { Set(n, 0.0f, static_cast<int>(Type::Trigger)); }

bool Animator::GetBool(const std::string& n) const {
    auto it = values_.find(n);
    return it != values_.end() && it->second != 0;
}
int Animator::GetInteger(const std::string& n) const {
    auto it = values_.find(n);
    return it == values_.end() ? 0 : static_cast<int>(it->second);
}
float Animator::GetFloat(const std::string& n) const {
    auto it = values_.find(n);
    return it == values_.end() ? 0.0f : it->second;
}

// The clip is asked of the controller, not of its graph, so an override controller can swap clips
// while the states stay the same.
std::shared_ptr<AnimationClip> Animator::currentClip() const {
    const AnimatorController* g = controller_ ? controller_->graph() : nullptr;
    const auto* s = g ? g->FindState(state_) : nullptr;
    return s ? controller_->Clip(s->motion) : nullptr;
}

float Animator::normalizedTime() const {
    auto clip = currentClip();
    // A state without a playable length counts as finished, so an exit time of up to 1 passes at
    // once.
    if (!clip || clip->length() <= 0) return state_.empty() ? 0.0f : 1.0f;
    return time_ / clip->length();
}

void Animator::Enter(const std::string& state, float normalizedTime) {
    state_ = state;
    auto clip = currentClip();
    time_ = clip ? normalizedTime * clip->length() : 0.0f;
}

bool Animator::Play(const std::string& stateName, float normalizedTime) {
    const AnimatorController* g = controller_ ? controller_->graph() : nullptr;
    if (!g || !g->FindState(stateName)) {
        Debug::LogWarning("Animator.Play: State could not be found: " + stateName);
        return false;
    }
    Enter(stateName, normalizedTime);
    return true;
}

void Animator::Update() {
    const AnimatorController* g = controller_ ? controller_->graph() : nullptr;
    if (!g) return;
    if (state_.empty()) {
        if (g->defaultState().empty()) return;
        Enter(g->defaultState(), 0);
    }
    const auto* s = g->FindState(state_);
    if (!s) return;
    time_ += Time::deltaTime() * speed_ * s->speed;
    auto clip = currentClip();
    // A state that does not loop is held at its end, so its normalized time stops at 1. A looping
    // one runs on: 5 s into a 2 s clip reads 2.5.
    if (clip && !s->loop && time_ > clip->length()) time_ = clip->length();

    for (auto& t : g->transitions()) {
        if (!t.from.empty() && t.from != state_) continue;
        if (t.from.empty() && t.to == state_) continue;  // any-state transitions do not re-enter their target
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        // All conditions must hold, and a transition with none passes. A parameter with no stored
        // value reads as 0.
        bool pass = true;
        for (auto& c : t.conditions) {
            float v = GetFloat(c.parameter);
            using M = AnimatorController::Condition::Mode;
            switch (c.mode) {
                case M::If: pass = v != 0; break;
                case M::IfNot: pass = v == 0; break;
                case M::Greater: pass = v > c.threshold; break;
                case M::Less: pass = v < c.threshold; break;
                case M::Equals: pass = v == c.threshold; break;
                case M::NotEqual: pass = v != c.threshold; break;
            }
            if (!pass) break;
        }
        // A transition to an unknown state is passed over before any trigger is reset, so its
        // triggers stay set for later ones.
        if (!pass || !g->FindState(t.to)) continue;
        // Only the triggers named by the transition taken are used up; other parameters keep their
        // values.
        for (auto& c : t.conditions)
            if (const auto* p = g->FindParameter(c.parameter); p && p->type == Type::Trigger) values_[c.parameter] = 0;
        Enter(t.to, 0);
        // At most one transition is taken per frame, so the new state is first advanced and tested
        // on the next Update.
        break;
    }
}

}  // namespace engine
