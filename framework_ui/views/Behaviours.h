#pragma once
// Small components: follow the device's tilt inside a small area, forward a renderer's visibility changes, and
// a scheduled component that adds nothing.

#include "engine/fx/IRendererVisibilityHandler.h"
#include "engine/math/Vector.h"
#include "framework/base/MonoScheduledBehaviour.h"
#include "framework/base/OrvaneBehaviour.h"

namespace OrvaneGames::UI::Behaviours {

/// Moves the object within Delta of where it was created, following the device's acceleration.
class FollowAccelerometerBehaviour : public vq::OrvaneBehaviour {
public:
    bool AxisY = false;
    bool AxisX = true;
    /// The largest movement per second.
    float MoveTime = 0.5f;
    /// Half the size of the allowed area.
    engine::Vector2 Delta{0.1f, 0.1f};
    engine::Vector2 Min{}, Max{};

    void Awake() override;
    void LateUpdate() override;
};

class IRendererListener {
public:
    virtual ~IRendererListener() = default;
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;
};

/// Tells its listener when the object's renderer comes into view or leaves it.
class RendererProxyBehaviour : public engine::Component, public engine::IRendererVisibilityHandler {
public:
    IRendererListener* Listener = nullptr;
    void OnBecameVisible() override {
        if (Listener) Listener->OnBecameVisible();
    }
    void OnBecameInvisible() override {
        if (Listener) Listener->OnBecameInvisible();
    }
};

class PlayTweenBehaviour : public vq::MonoScheduledBehaviour {};

}  // namespace OrvaneGames::UI::Behaviours
