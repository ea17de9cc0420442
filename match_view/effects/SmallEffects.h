#pragma once
// Small self-contained scene effects: two camera shakers, a grey-level pulse of an image, a hue cycle of a
// particle effect and its light, and a frames-per-second label. They act on their own once placed; their public
// operations are there for scene bindings. Their random draws come from the effects' stream, never the rules'.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/fx/Light.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Renderer.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"

namespace vq {

/// Shakes its object for a while, then puts it back where it rests.
class CameraShake : public engine::Component {
public:
    /// Seconds of shaking left; below 0 the object rests.
    float shakeTimer = 0;
    float shakeAmount = 0;
    /// The last instance that awoke.
    static CameraShake* myCameraShake;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void ShakeCamera(float shakePwr, float shakeDur);

private:
    engine::Vector3 startPos;
};

/// Shakes its object from a start until a stop.
class ShakeCamera : public engine::Component {
public:
    float shakeTimer = 0;
    float shakeAmount = 0;

    void Awake() override;
    void Update() override;
    void StartStopCameraShake(float shakePwr);
    void StopCameraShake();
    bool IsShaking() const { return isShakeActive; }

private:
    engine::Vector3 startPos;
    bool isShakeActive = false;
};

/// Pulses an image's grey level and opacity from one level to another over random durations (on the UTC clock).
class ChangeColorEffect : public engine::Component {
public:
    engine::Ref<engine::Image> m_image;
    /// Grey levels, 0 to 1.
    float m_colorFrom = 0;
    float m_colorTo = 1;
    /// Bounds of each run's length in seconds.
    float m_durationMin = 1;
    float m_durationMax = 2;

    void FixedUpdate() override;
    /// Seconds of the current run.
    float duration() const { return m_duration; }

private:
    /// UTC clock ticks of 100 ns when the run started.
    std::int64_t m_startedAt = 0;
    float m_duration = 0;
};

/// Turns the hue of a particle effect's start colour, and gives the same colour to a light and a renderer.
class ChangeColorDinamic : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    /// The mesh effect that takes the colour too.
    engine::Ref<engine::Renderer> Shpere;
    engine::Ref<engine::Light> Light;
    /// Hue steps of 1/10000 a frame.
    float speed = 1;

    void Update() override;

private:
    float hue = 0, sat = 0, bri = 0;
};

/// Shows the frames per second in the corner.
class Fps : public engine::Component, public engine::IImmediateGui {
public:
    void Update() override;
    void OnGUI() override;
    /// Frames per second last measured.
    float value() const { return count; }

private:
    float count = 0;
    float time = 0;
};

}  // namespace vq
