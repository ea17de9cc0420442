#pragma once
// An animation's timing: its name, length in seconds and wrap mode. The drawing layer looks the motion up by
// name; the game only needs when it starts and ends.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/WrapMode.h"

namespace engine {

class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default)
        : name_(std::move(name)), length_(length < 0 ? 0 : length), wrapMode_(wrapMode) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode m) { wrapMode_ = m; }

    /// Resource loader: "<path>.anim.json" with {"length": seconds, "wrapMode": "Once" | "Loop" | ...}.
    static std::shared_ptr<AnimationClip> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

private:
    std::string name_;
    float length_;
    WrapMode wrapMode_;
};

}  // namespace engine
