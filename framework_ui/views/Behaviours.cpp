/*
 * Nudges the object with the device's tilt, at a limited speed, inside an area fixed around its
 * position at Awake.
 */
#include "framework_ui/views/Behaviours.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace OrvaneGames::UI::Behaviours {

void FollowAccelerometerBehaviour::Awake() {
    engine::Vector3 p = CachedPlacement()->position();
    Min = {p.x - Delta.x, p.y - Delta.y};
    Max = {p.x + Delta.x, p.y + Delta.y};
}

void FollowAccelerometerBehaviour::LateUpdate() {
    engine::Transform* placement = CachedPlacement();
    engine::Vector3 p = placement->position();
    engine::Vector3 acceleration = engine::Input::acceleration();
    float dt = engine::Time::smoothDeltaTime();
    engine::Vector2 goal{p.x, p.y};
    if (AxisX) goal.x = engine::Mathf::Clamp(goal.x + acceleration.x * dt * 9.81f, Min.x, Max.x);
    if (AxisY) goal.y = engine::Mathf::Clamp(goal.y + acceleration.y * dt * 9.81f, Min.y, Max.y);
    // The goal gives only direction and limit: from the centre, acceleration 0.5 with dt 0.02 puts
    // it 0.098 away, yet the default MoveTime allows a step of 0.01 this frame.
    engine::Vector2 next = engine::Vector2::MoveTowards({p.x, p.y}, goal, MoveTime * dt);
    placement->SetPosition({next.x, next.y, p.z});
}

}  // namespace OrvaneGames::UI::Behaviours
