#pragma once
// A trigger zone of the lane. Its object tag gives its role: "Detector" (the miss zone), "Cleaner" (the zone a
// ball passes when it rolls back) or "5WayDetector" (where split magics fan out). A patrolling zone wanders
// between fixed waypoints.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "match/lane/Ball.h"

namespace vq {

class Detector : public engine::Component {
public:
    std::vector<engine::Vector3> waypoints;
    /// The zone patrols between its waypoints.
    bool IsMoving = false;
    float speed = 1;
    /// Index of the waypoint the zone heads for.
    int current = 0;
    /// Distance at which a waypoint counts as reached.
    float WPradius = 1;
    engine::Event<Ball*> MissBall;
    engine::Event<Ball*> Cleaner;
    engine::Event<Ball*> FiveWay;

    static constexpr const char* MissTag = "Detector";
    static constexpr const char* CleanerTag = "Cleaner";
    static constexpr const char* FiveWayTag = "5WayDetector";

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace vq
