#pragma once
// Shows a 2D skeleton from its data asset and plays its animations on tracks (see SkeletonAnimationState).
// Swapping the data asset takes effect when the display is initialised again. Plays on game time times its
// own time scale, only while its object is active.

#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonDataAsset.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonAnimation : public Component {
public:
    const std::shared_ptr<SkeletonDataAsset>& skeletonDataAsset() const { return data_; }
    void SetSkeletonDataAsset(std::shared_ptr<SkeletonDataAsset> data) { data_ = std::move(data); }
    /// Builds the skeleton from the data asset; with overwrite a built one is replaced (its tracks end).
    void Initialize(bool overwrite);
    /// Whether a skeleton is built.
    bool valid() const { return state_ != nullptr; }
    /// The tracks; built on first use when the display was never initialised.
    SkeletonAnimationState& AnimationState();
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }

    void Update() override;

private:
    std::shared_ptr<SkeletonDataAsset> data_;
    std::unique_ptr<SkeletonAnimationState> state_;
    /// Replaced skeletons, kept until the next update (one may be replaced from its own event).
    std::vector<std::unique_ptr<SkeletonAnimationState>> old_;
    float timeScale_ = 1;
};

}  // namespace engine
