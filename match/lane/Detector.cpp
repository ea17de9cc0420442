/*
 * Reports a lane ball entering the zone through one event picked by the object's tag, and moves a
 * patrolling zone along the waypoints that Start fills in. An object with none of the three tags
 * raises nothing.
 */
#include "match/lane/Detector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "match/lane/LaneContact.h"

namespace vq {

void Detector::Start() {
    if (!IsMoving) return;
    waypoints = {{0.5f, 1.4f, -3.18f},   {-0.5f, 1.4f, -3.18f}, {0.48f, 0.515f, -2.157f},
                 {-0.48f, 0.515f, -2.157f}, {0.0f, 0.9f, -2.6f},  {0.0f, 1.4f, -3.18f}};
}

void Detector::Update() {
    if (!IsMoving || waypoints.empty()) return;
    // Guards against a starting index set outside the list.
    if (current < 0 || current >= static_cast<int>(waypoints.size())) current = 0;
    engine::Transform* t = transform();
    // The next target is drawn at random and may be the same point again; the draw then repeats on
    // the following frames until another comes up.
    if (engine::Vector3::Distance(t->localPosition(), waypoints[static_cast<std::size_t>(current)]) < WPradius)
        current = engine::Random::Range(0, static_cast<int>(waypoints.size()));
    t->SetLocalPosition(engine::Vector3::MoveTowards(t->localPosition(), waypoints[static_cast<std::size_t>(current)],
                                                     speed * engine::Time::deltaTime()));
}

void Detector::OnTriggerEnter(engine::Collider* other) {
    Ball* ball = LaneBall(other);
    if (!ball) return;
    const engine::GameObject* self = gameObject();
    if (self->CompareTag(MissTag))
        MissBall.Invoke(ball);
    else if (self->CompareTag(CleanerTag))
        Cleaner.Invoke(ball);
    else if (self->CompareTag(FiveWayTag))
        FiveWay.Invoke(ball);
}

}  // namespace vq
