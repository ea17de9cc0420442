#pragma once
// The audio objects of the boot scene with their chosen values: the source template, the pool and the
// controller (with a listener child). Call Build from inside a scene builder, so the awakes run once every
// value is set.

#include <string>

#include "framework/audio/AudioController.h"

namespace vq {

class AudioServices {
public:
    /// Template key of the pooled source (an object with an engine audio source and AudioSourceController).
    static constexpr const char* kSourceTemplate = "AudioSource";
    /// Sources made when the scene is built.
    static constexpr int kPreloadedSources = 8;

    /// Registers the source template (once per engine).
    static void RegisterSourceTemplate();
    /// Builds the pool and the controller objects; returns the controller.
    static AudioController* Build();
};

}  // namespace vq
