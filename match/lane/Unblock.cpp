/*
 * Passes its x to Ball::Unblock for lane balls; other colliders get no push.
 */
#include "match/lane/Unblock.h"

#include "engine/physics/Collision.h"
#include "match/lane/LaneContact.h"

namespace vq {

void Unblock::OnCollisionEnter(const engine::Collision& collision) {
    if (Ball* ball = LaneBall(collision.collider)) ball->Unblock(x);
}

}  // namespace vq
