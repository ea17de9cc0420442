/*
 * Steps the pool on game time so delayed returns become available.
 */
#include "framework/audio/AudioSourcesPool.h"

#include "engine/core/Time.h"

namespace vq {

void AudioSourcesPool::LateUpdate() { pool.Step(engine::Time::deltaTime()); }

}  // namespace vq
