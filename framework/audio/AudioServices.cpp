/*
 * Builds a scene's sound objects: a source template, a pool filled with preloaded sources, and a
 * controller wired to that pool and to a listener. The template is registered first because
 * filling the pool instantiates it by its key. Each pooled object pairs an engine source with the
 * AudioSourceController that drives it, linked when the template is built.
 */
#include "framework/audio/AudioServices.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace vq {

void AudioServices::RegisterSourceTemplate() {
    // A key that is already registered is left alone, so Build can run more than once in the same
    // engine.
    if (engine::Templates::Has(kSourceTemplate)) return;
    engine::Templates::Register(kSourceTemplate, [] {
        auto* go = engine::GameObject::Create(kSourceTemplate);
        auto* source = go->AddComponent<engine::AudioSource>();
        go->AddComponent<AudioSourceController>()->source = source;
        return go;
    });
}

AudioController* AudioServices::Build() {
    RegisterSourceTemplate();

    auto* poolObject = engine::GameObject::Create("AudioSourcesPool");
    auto* pool = poolObject->AddComponent<AudioSourcesPool>();
    pool->pool.poolName = "AudioSources";
    pool->pool.templatesToPool = {kSourceTemplate};
    pool->pool.poolObjectsParent = poolObject->transform();
    pool->pool.returnToParent = true;
    pool->CreateTemplateData();
    // front() relies on CreateTemplateData having just made the record for the single template.
    // The count has to be set before PreloadObjects, or the fill would use the record's default of
    // 1.
    pool->pool.poolTemplateDataList.front().count = kPreloadedSources;
    pool->PreloadObjects();

    auto* controllerObject = engine::GameObject::Create("AudioController");
    auto* controller = controllerObject->AddComponent<AudioController>();
    controller->audioPool = pool;
    controller->masterMixer = engine::Resources::Load<engine::AudioMixer>(AudioEvent::kDefaultMixer);
    controller->sfxMaxSources = 16;
    controller->gameplayAudibleSoundMaxDistance = 20;
    controller->musicChangeFadeTime = 1;
    controller->standardMusicOnVolume = 0;
    controller->standardSFXOnVolume = 0;
    controller->standardNarratorOnVolume = 10;
    auto* listener = engine::GameObject::Create("AudioListener", controllerObject->transform());
    listener->AddComponent<engine::AudioListener>();
    controller->audioListener = listener->transform();
    return controller;
}

}  // namespace vq
