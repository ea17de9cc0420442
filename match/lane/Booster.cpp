/*
 * Hands its three forces to Ball::Boost, which refuses repeats; other colliders are ignored.
 */
#include "match/lane/Booster.h"

#include "match/lane/LaneContact.h"

namespace vq {

void Booster::OnTriggerEnter(engine::Collider* other) {
    if (Ball* ball = LaneBall(other)) ball->Boost(engine::Vector3(HorizontalForce, VerticalForce, ForwardForce));
}

}  // namespace vq
