/*
 * Eases the object's x toward a fixed gap from its target: Start records the gap and Update reads
 * it on each call, so the gap must be taken before the first Update.
 */
#include "framework/utils/SmoothFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/query/NullReferenceError.h"

namespace vq {

void SmoothFollow::Start() {
    if (!target) throw NullReferenceError("SmoothFollow has no target");
    offset = transform()->position() - target->position();
}

void SmoothFollow::Update() {
    if (!target) throw NullReferenceError("SmoothFollow has no target");
    engine::Vector3 p = transform()->position();
    // velocity.x has to survive between frames, since SmoothDamp continues from it.
    float x = engine::Mathf::SmoothDamp(p.x, target->position().x + offset.x, velocity.x, smoothTime,
                                        engine::Time::deltaTime(), engine::Mathf::Infinity);
    transform()->SetPosition({x, p.y, p.z});
}

}  // namespace vq
