#pragma once
// Plays a named audio event, as music or as an effect, at its play moment; keeps a looping effect alive on a
// new source when its source is taken away, can scale the effect's volume by its distance to the listener,
// and can stop it when disabled.

#include <string>

#include "engine/core/Event.h"
#include "framework/audio/AudioSourceController.h"
#include "framework/audio/PlayEventBehaviour.h"

namespace vq {

class PlayAudioEvent : public PlayEventBehaviour {
public:
    std::string audioEventName;
    bool isMusic = false;
    /// Scale the effect's volume by the distance to the listener (in the X-Y plane).
    bool lerpSoundOnPlayerDistance = false;
    /// Repeat that scaling every late frame.
    bool updateLerpRuntime = false;
    bool stopOnDisable = false;
    /// Raised when the component stops its effect.
    engine::Event<> OnStopped;

    const std::string& AudioEventName() const { return audioEventName; }
    void SetAudioEventName(std::string name) { audioEventName = std::move(name); }
    bool isLoop() const { return isLoop_; }
    bool isStopped() const { return isStopped_; }
    AudioSourceController* sourceController() const { return sourceController_.get(); }

    void Play() override;
    void Stop();
    void OnDisable() override;
    void LateUpdate() override;

    /// The volume factor for a distance to the listener: 1 at the listener, 0 from the audible distance on.
    static float DistanceFactor(float distance, float maxDistance);

private:
    /// A stopped report: handled only from the source held.
    void OnSourceReleased(AudioSourceController* controller);
    /// Detaches from the source held and forgets it.
    void LetGoOfSource();
    void ApplyDistance();

    bool isLoop_ = false;
    bool isStopped_ = false;
    engine::Ref<AudioSourceController> sourceController_;
};

}  // namespace vq
