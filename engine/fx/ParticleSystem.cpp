/*
 * Tracks an effect with a clock and a few flags; no single particle is simulated. Play starts the
 * clock and Update advances it, ending first the emission and then, one particle lifetime later,
 * the play itself. OnEnable only leaves a request that the next Update answers, and a call to Play
 * or Stop before then cancels it.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

ParticleSystemRenderer* ParticleSystem::renderer() const {
    if (auto* r = GetComponent<ParticleSystemRenderer>()) return r;
    return gameObject()->AddComponent<ParticleSystemRenderer>();
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (auto* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.awakePlayPending_ = false;
        // Resuming keeps the clock and the play count. A system paused while fading out goes on
        // fading; its emission does not restart.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        if (ps.playing_ && ps.emitting_) return;  // already running
        ps.playing_ = ps.emitting_ = true;
        ps.hasParticles_ = true;
        ps.time_ = 0;
        ++ps.plays_;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        ps.awakePlayPending_ = false;
        ps.paused_ = false;
        if (ps.emitting_) {
            ps.emitting_ = false;
            // The fade is counted from here: stopped at 2 seconds with a lifetime of 5, the play
            // ends at 7.
            ps.emissionEnd_ = ps.time_;
        }
        if (behavior == StopBehavior::StopEmittingAndClear || !ps.hasParticles_) {
            ps.hasParticles_ = false;
            ps.playing_ = false;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.playing_) ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.hasParticles_ = false;
        // A system still emitting plays on, while one that was only fading out has nothing left to
        // wait for.
        if (!ps.emitting_) ps.playing_ = false;
    });
}

void ParticleSystem::OnEnable() { awakePlayPending_ = true; }

void ParticleSystem::OnDisable() {
    playing_ = emitting_ = paused_ = hasParticles_ = awakePlayPending_ = false;
    time_ = 0;
}

void ParticleSystem::Update() {
    if (awakePlayPending_) {
        awakePlayPending_ = false;
        if (main_.playOnAwake) Play(false);
        // Returning here keeps this frame's time step out of the new play, so its clock starts at
        // 0.
        return;
    }
    if (!playing_ || paused_) return;
    float dt = (main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main_.simulationSpeed;
    time_ += dt;
    if (emitting_ && !main_.loop && time_ >= main_.duration) {
        emitting_ = false;
        // Using the duration and not the clock keeps a long frame from stretching the fade: with
        // duration and lifetime 5, passing the end at 5.2 still finishes at 10.
        emissionEnd_ = main_.duration;
    }
    if (!emitting_ && time_ >= emissionEnd_ + main_.startLifetime) {
        playing_ = false;
        hasParticles_ = false;
    }
}

}  // namespace engine
