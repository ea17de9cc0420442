#pragma once
// A particle effect's state: playing, emitting, paused, its clock and its main settings. A playing system
// emits for `duration` (forever when looping); its last particles live `startLifetime` more, then it stops.
// Stop ends the emission (the live particles fade out), or clears them at once. A system that plays on
// awake starts in the first frame after its object is shown (so whoever builds it can still change that);
// hiding the object stops and clears it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/fx/Renderer.h"
#include "engine/math/Color.h"

namespace engine {

/// The renderer of a particle system (its material).
class ParticleSystemRenderer : public Renderer {};

class ParticleSystem : public Component {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        Color startColor = Color::white();
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    /// The particle renderer beside this system (added when missing).
    ParticleSystemRenderer* renderer() const;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool IsAlive() const { return playing_; }
    /// Seconds into the current play.
    float time() const { return time_; }
    /// How many times Play started it (for tests and the drawing layer's restarts).
    int plays() const { return plays_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);

    MainModule main_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool hasParticles_ = false;
    bool awakePlayPending_ = false;
    float time_ = 0;
    float emissionEnd_ = 0;
    int plays_ = 0;
};

}  // namespace engine
