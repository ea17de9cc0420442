/*
 * Runs five independent scene effects, each driven by its own frame, physics or GUI callback. The
 * two shakers share Jolt, which displaces the object from wherever it currently is, so both
 * remember the position at Awake and return to it when the shake ends. The colour effects write
 * straight into the image, particle system, light or material they refer to and skip references
 * that are absent.
 */
#include "match_view/effects/SmallEffects.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/Material.h"
#include "framework/utils/ColorUtils.h"
#include "platform/time/DateTime.h"

namespace vq {

using engine::Vector3;

namespace {

/// A point inside the unit circle from the effects' stream.
engine::Vector2 InsideUnitCircle() {
    // Draws from the enclosing square and rejects points outside the circle, which keeps the
    // spread even over the area. About 79% of draws pass, so the loop rarely runs more than a few
    // times.
    for (;;) {
        const float x = engine::EffectsRandom::Range(-1.0f, 1.0f), y = engine::EffectsRandom::Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) return {x, y};
    }
}

// Sideways motion is 0.3 of the vertical: a draw of (0.5, 0.5) with amount 2 moves the object by
// (0.3, 1). Jolts add up, so the caller has to restore the rest position.
void Jolt(engine::Transform& t, float amount) {
    const engine::Vector2 u = InsideUnitCircle();
    t.SetPosition(t.position() + Vector3(u.x * amount * 0.3f, u.y * amount, 0));
}

}  // namespace

// CameraShake ----------------------------------------------------------------------------------------------

CameraShake* CameraShake::myCameraShake = nullptr;

void CameraShake::Awake() {
    myCameraShake = this;
    startPos = transform()->position();
}

void CameraShake::Update() {
    // Zero still counts as shaking: a duration of 0.05 s at 0.02 s a frame gives three jolts, and
    // the fourth update puts the object back.
    if (shakeTimer >= 0) {
        Jolt(*transform(), shakeAmount);
        shakeTimer -= engine::Time::deltaTime();
    } else {
        transform()->SetPosition(startPos);
    }
}

void CameraShake::OnDestroy() {
    // A later instance may have taken the pointer over; destroying an older one must not clear it.
    if (myCameraShake == this) myCameraShake = nullptr;
}

// Replaces the strength and time of a running shake; the two are not added.
void CameraShake::ShakeCamera(float shakePwr, float shakeDur) {
    shakeTimer = shakeDur;
    shakeAmount = shakePwr;
}

// ShakeCamera ----------------------------------------------------------------------------------------------

void ShakeCamera::Awake() { startPos = transform()->position(); }

void ShakeCamera::Update() {
    if (!isShakeActive) return;
    Jolt(*transform(), shakeAmount);
    shakeTimer -= engine::Time::deltaTime();
}

// Calling this during a shake only changes its strength; the shake goes on until StopCameraShake.
void ShakeCamera::StartStopCameraShake(float shakePwr) {
    shakeAmount = shakePwr;
    isShakeActive = true;
}

void ShakeCamera::StopCameraShake() {
    isShakeActive = false;
    transform()->SetPosition(startPos);
}

// ChangeColorEffect ----------------------------------------------------------------------------------------

void ChangeColorEffect::FixedUpdate() {
    // The start is 0 at first, so the first step sees a huge elapsed time and merely draws a
    // duration. Ticks are subtracted as integers, before any rounding to floating point.
    const std::int64_t now = platform::DateTime::UtcNow().Ticks();
    const float elapsed = static_cast<float>(static_cast<double>(now - m_startedAt) / 10'000'000.0);
    if (elapsed > m_duration) {
        m_duration = engine::EffectsRandom::Range(m_durationMin, m_durationMax);
        m_startedAt = now;
        return;
    }
    // A run of no length shows its end level.
    const float t = m_duration > 0 ? elapsed / m_duration : 1.0f;
    // Linear blend: from 0.2 to 1 at t = 0.25 gives 0.4, used for opacity as well as grey.
    const float c = m_colorFrom + t * (m_colorTo - m_colorFrom);
    if (m_image) m_image->SetColor({c, c, c, c});
}

// ChangeColorDinamic ---------------------------------------------------------------------------------------

void ChangeColorDinamic::Update() {
    if (!ParticleSystem) return;
    ColorUtils::RGBToHSV(ParticleSystem->main().startColor, hue, sat, bri);
    // The hue is read back from the particles each frame and restarts after reaching 1. The step
    // is per frame, so at speed 1 a full turn takes about 10,000 frames at any frame rate.
    hue = (hue >= 1 ? 0 : hue) + speed / 10000;
    const engine::Color colour = ColorUtils::HSVToRGB(hue, 1, 1);
    ParticleSystem->main().startColor = colour;
    if (Light) Light->SetColor(colour);
    if (Shpere)
        if (auto material = Shpere->material()) material->SetColor(colour);
}

// Fps ------------------------------------------------------------------------------------------------------

void Fps::Update() {
    engine::ImmediateGui::SetDepth(this, 2);
    time += engine::Time::deltaTime();
    // Samples the length of a single frame about every 0.05 s instead of averaging: a frame of
    // 0.02 s reads as 50.
    if (time >= 0.05f) {
        // A frame of no length (a stepped or paused loop) measures nothing.
        const float frame = engine::Time::unscaledDeltaTime();
        if (frame > 0) count = 1.0f / frame;
        time = 0;
    }
}

void Fps::OnGUI() {
    engine::GuiStyle style;
    style.fontSize = 50;
    // Rounds to the nearest whole number, so 59.7 shows as 60, where a plain cast would give 59.
    engine::ImmediateGui::DrawLabel({5, 10, 1000, 250},
                                    "FPS: " + std::to_string(static_cast<long long>(std::nearbyint(count))), style);
}

}  // namespace vq
