#pragma once
// The legacy animation component: clips by name, in the order they were added; one plays at a time, or two
// while a cross-fade hands over from one to the other. A Once clip stops at its end; Loop and PingPong play
// on; ClampForever holds its end and counts as playing.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
public:
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(const std::string& name);
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    /// The state of a clip by name, or none.
    AnimationState* operator[](const std::string& name);
    /// Every state, in the order the clips were added.
    std::vector<AnimationState*> states();

    /// The clip Play() plays.
    const std::string& defaultClip() const { return default_; }
    void SetDefaultClip(std::string name) { default_ = std::move(name); }
    /// The wrap mode of states whose own is Default.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode m) { wrapMode_ = m; }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    /// Plays a clip from its start, stopping the others; false when there is no such clip.
    bool Play(const std::string& name);
    bool Play() { return Play(default_); }
    /// Fades the playing clips out and this one in over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    void Start() override;
    void Update() override;

private:
    WrapMode ModeOf(const AnimationState& s) const;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::string default_;
    std::string fadingIn_;
    float fadeLength_ = 0;
    WrapMode wrapMode_ = WrapMode::Once;
    bool playAutomatically_ = true;
};

}  // namespace engine
