#pragma once
// The pool of sound sources: one template (an object with an engine audio source and AudioSourceController).

#include "framework/audio/AudioSourceController.h"
#include "framework/audio/TemplateObjectPool.h"
#include "framework/base/MonoSingleton.h"

namespace vq {

class AudioSourcesPool : public MonoSingleton<AudioSourcesPool> {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;

    class PooledObjectData : public vq::PooledObjectData<AudioSourceController> {
    public:
        using vq::PooledObjectData<AudioSourceController>::PooledObjectData;
    };
    class PooledTemplateData : public vq::PooledTemplateData<AudioSourceController, PooledObjectData> {};
    using PoolData = TemplateObjectPool<AudioSourceController, PooledTemplateData, PooledObjectData>;

    PoolData pool;

    /// A source from the pool (a new one when none is free); none when it cannot be made.
    AudioSourceController* CreateAudioSource() { return pool.CreateObject(); }
    void ReturnAudioSource(AudioSourceController* source) { pool.ReturnObject(source); }

    /// Editor-time set-up: one record per template, then each filled with its preload count.
    void CreateTemplateData() { pool.CreateTemplateData(); }
    void PreloadObjects() { pool.PreloadObjects(); }

    void OnInit() override { pool.Init(); }
    /// Makes given-back sources available once their delay has passed (game time).
    void LateUpdate() override;
};

}  // namespace vq
