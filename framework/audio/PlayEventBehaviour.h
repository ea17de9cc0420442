#pragma once
// A scene component that performs its action, Play, at one chosen moment of its object's life, optionally
// after a delay, only once it has started, and optionally again and again.

#include "engine/core/Component.h"

namespace vq {

class PlayEventBehaviour : public engine::Component {
public:
    enum class PlayEventAt {
        Manual = 0,
        OnAwake = 1,
        OnStart = 2,
        OnDestroy = 3,
        OnEnable = 4,
        OnDisable = 5,
        OnCollisionEnter2D = 6,
        OnCollisionExit2D = 7,
        OnTriggerEnter2D = 8,
        OnTriggerExit2D = 9,
    };

    PlayEventAt playEventAt = PlayEventAt::Manual;
    /// Seconds of game time between an activation and its Play.
    float delay = 0;
    /// Ignore activations before the component has started.
    bool waitForStart = false;
    /// Seconds between repeated activations; 0 or less does not repeat.
    float repeatInterval = 0;

    /// Plays now or after the delay, and schedules the next activation when repeating.
    void Activate();
    virtual void Play() = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    bool started() const { return started_; }

protected:
    PlayEventBehaviour();

private:
    void ActivateAt(PlayEventAt moment) {
        if (playEventAt == moment) Activate();
    }
    bool started_ = false;
};

}  // namespace vq
