#pragma once
// The framework's base component: a cached placement, a start hook and a release hook that runs at most once.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace vq {

class OrvaneBehaviour : public engine::Component {
public:
    /// The object's placement component, fetched again when the cached one is gone.
    engine::Transform* CachedPlacement();

    /// Called once before the object's first frame.
    virtual void OnStart() {}
    /// Runs the release hook unless it already ran (or the app is quitting).
    virtual void ReleaseWhenDestroyed();
    /// Called at most once, when the object is destroyed.
    virtual void OnReleaseResources() {}

    void Start() override { OnStart(); }
    void OnDestroy() override { ReleaseWhenDestroyed(); }
    /// Quitting only marks the resources released, so nothing is released during shutdown.
    void OnApplicationQuit() override { _released = true; }

protected:
    engine::Ref<engine::Transform> _placement;
    bool _released = false;
};

}  // namespace vq
