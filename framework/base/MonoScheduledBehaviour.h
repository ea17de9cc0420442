#pragma once
// One scheduled callback on the game clock, plus a per-frame hook.

#include "framework/base/OrvaneBehaviour.h"

namespace vq {

class MonoScheduledBehaviour : public OrvaneBehaviour {
public:
    /// Fires OnScheduledUpdate once the game time passes now + interval; again every interval when repeating.
    void ScheduleUpdate(float interval, bool repeat);
    void UnscheduleUpdate() { _scheduledUpdate = false; }
    bool IsScheduled() const { return _scheduledUpdate; }

    /// The per-frame step: the due schedule (at most once a frame), then OnUpdate.
    virtual void Tick();
    virtual void OnScheduledUpdate() {}
    virtual void OnUpdate() {}

    void Update() override { Tick(); }

protected:
    float _scheduleUpdateInterval = 0;
    float _scheduleUpdateTime = 0;
    bool _scheduledUpdate = false;
    bool _scheduleRepeat = false;
};

}  // namespace vq
