#pragma once
// One pooled sound source: plays an audio event on the engine source of its object, with the event's delay,
// random pitch, fade-in, fade-out and clip sequences. Fades run on unscaled time; delays and clip ends on game
// time.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioEvent.h"
#include "framework/audio/IPoolableObject.h"

namespace vq {

class AudioSourceController : public engine::Component, public IPoolableObject<AudioSourceController> {
public:
    /// The event being played; none when stopped.
    std::shared_ptr<AudioEvent> audio;
    /// The wrapped engine source, on the same object (found when the object is first taken from the pool).
    engine::Ref<engine::AudioSource> source;
    /// The caller passed to the last effect request.
    engine::Ref<engine::Transform> lastCaller;
    float minPitch = 0.1f;
    float maxPitch = 3.0f;
    /// Protected from recycling by the audio controller.
    bool CantBeRecycled = false;
    int clipIndex = 0;

    engine::Event<AudioSourceController*> onPlayed;
    engine::Event<AudioSourceController*> onPaused;
    engine::Event<AudioSourceController*> onUnPaused;
    engine::Event<AudioSourceController*> onStopped;

    bool CanBePaused() const { return canBePaused; }
    void SetCanBePaused(bool on) { canBePaused = on; }
    /// Set on play, cleared on stop.
    bool IsPlaying() const { return isPlaying_; }
    bool IsFadingIn() const { return isFadingIn; }
    bool IsFadingOut() const { return isFadingOut; }

    /// Starts the event (a playing controller restarts with it); none does nothing.
    void Play(std::shared_ptr<AudioEvent> audio, float fadeInTime);
    /// Stops at once (0 or less) or after a fade-out over that many seconds.
    void Stop(float fadeOutTime);
    void Pause();
    void UnPause();
    /// Source volume = clamp(event volume + random spread, 0, 1) * factor.
    void ChangeVolume(float volume);
    void ChangeStandardPitchByDelta(float pitchDelta);

    const std::string& TemplateReference() const override { return templateReference_; }
    void SetTemplateReference(const std::string& key) override { templateReference_ = key; }
    ITemplateObjectPool<AudioSourceController>* PoolReference() const override { return poolReference_; }
    void SetPoolReference(ITemplateObjectPool<AudioSourceController>* pool) override { poolReference_ = pool; }
    void OnObjectTakenFromPool() override;
    void OnObjectReturnToPool() override {}

private:
    engine::Routine PlayRoutine(float fadeInTime);
    engine::Routine StopRoutine(float fadeOutTime);
    void ClipFinished();
    void StopNow();

    bool isFadingIn = false;
    bool isFadingOut = false;
    bool canBePaused = true;
    bool isPlaying_ = false;
    std::string templateReference_;
    ITemplateObjectPool<AudioSourceController>* poolReference_ = nullptr;
};

}  // namespace vq
