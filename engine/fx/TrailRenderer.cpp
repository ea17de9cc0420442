/*
 * Ages and extends the trail once per LateUpdate. Old points expire even while emitting is off, so
 * a stopped trail still fades out.
 */
#include "engine/fx/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    double now = Time::timeAsDouble();
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time_; });
    if (!emitting_) return;
    Vector3 here = transform()->position();
    // The distance is squared, so a new point needs a move of more than 0.00001 units; a resting
    // object adds none.
    if (points_.empty() || (points_.back().position - here).sqrMagnitude() > 1e-10f) points_.push_back({here, now});
}

}  // namespace engine
