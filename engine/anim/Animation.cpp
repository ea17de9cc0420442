/*
 * Keeps one state per clip name and moves their times and weights on every frame. Play, CrossFade
 * and Stop set flags, weights and the fade target, and Update does the rest: it first shifts
 * weight between clips during a fade, then advances the time of those still enabled. The enabled
 * flag is what counts as playing, and a non-empty fadingIn_ marks a fade under way.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        Debug::LogError("Animation " + this->name() + ": no clip to add as " + name);
        return;
    }
    // Dropping an old state of the same name keeps names unique, so lookups by first match stay
    // correct. The replacement starts disabled and goes to the end of the order, and pointers to
    // the old state are dead.
    RemoveClip(name);
    states_.push_back(std::make_unique<AnimationState>(name, std::move(clip)));
    // The first clip becomes the default unless a default name was set before.
    if (default_.empty()) default_ = states_.back()->name();
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    for (auto& s : states_)
        if (s->name() == name) return s->clip();
    return nullptr;
}

AnimationState* Animation::operator[](const std::string& name) {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::states() {
    std::vector<AnimationState*> out;
    for (auto& s : states_) out.push_back(s.get());
    return out;
}

// The state's own mode wins, then the component's, then Once, so the result is never Default.
WrapMode Animation::ModeOf(const AnimationState& s) const {
    WrapMode m = s.wrapMode() == WrapMode::Default ? wrapMode_ : s.wrapMode();
    return m == WrapMode::Default ? WrapMode::Once : m;
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = (*this)[name];
    if (!target) {
        Debug::LogWarning("The animation state " + name + " could not be played because it couldn't be found!");
        return false;
    }
    for (auto& s : states_) {
        s->enabled = false;
        s->weight = 0;
    }
    target->enabled = true;
    target->weight = 1;
    target->time = 0;
    fadingIn_.clear();
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* target = (*this)[name];
    if (!target) {
        Debug::LogWarning("The animation state " + name + " could not be played because it couldn't be found!");
        return;
    }
    // With nothing to fade from, or no fade time, the clip starts at full weight at once.
    if (fadeLength <= 0 || !isPlaying()) {
        Play(name);
        return;
    }
    // A clip that is still enabled keeps its time and weight, so fading back to one that had sunk
    // to 0.4 climbs from 0.4 without a jump.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->weight = 0;
    }
    fadingIn_ = name;
    fadeLength_ = fadeLength;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
    }
    fadingIn_.clear();
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = (*this)[name]) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    for (auto& s : states_)
        if (s->name() == name) return s->enabled;
    return false;
}

// A clip already started by other code before this point is left to play.
void Animation::Start() {
    if (playAutomatically_ && !default_.empty() && !isPlaying()) Play(default_);
}

void Animation::Update() {
    float dt = Time::deltaTime();
    if (!fadingIn_.empty()) {
        // Weights change linearly: a frame of 0.03 s in a 0.3 s fade moves each by 0.1.
        float step = fadeLength_ > 0 ? dt / fadeLength_ : 1.0f;
        for (auto& s : states_) {
            if (!s->enabled) continue;
            if (s->name() == fadingIn_) {
                s->weight = std::min(1.0f, s->weight + step);
            } else {
                s->weight = std::max(0.0f, s->weight - step);
                if (s->weight <= 0) {
                    s->enabled = false;
                    s->time = 0;
                }
            }
        }
        // The fade is over once its target has full weight or its state has been removed.
        if (AnimationState* in = (*this)[fadingIn_]; !in || in->weight >= 1) fadingIn_.clear();
    }
    for (auto& s : states_) {
        if (!s->enabled) continue;
        s->time += dt * s->speed;
        float len = s->length();
        switch (ModeOf(*s)) {
            case WrapMode::Once:
            case WrapMode::Default:
                // Ending also rewinds, so a finished clip reads time 0, not its length. A clip of
                // length 0 ends on its first update at normal speed.
                if (s->time >= len) {
                    s->enabled = false;
                    s->weight = 0;
                    s->time = 0;
                }
                break;
            case WrapMode::ClampForever: s->time = std::min(s->time, len); break;
            case WrapMode::Loop:
            case WrapMode::PingPong: break;  // time runs on; the pose wraps it
        }
    }
}

}  // namespace engine
