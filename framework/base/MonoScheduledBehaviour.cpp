/*
 * Holds one pending deadline per component, so a new ScheduleUpdate replaces the previous one, and
 * Tick polls it against the game clock.
 */
#include "framework/base/MonoScheduledBehaviour.h"

#include "engine/core/Time.h"

namespace vq {

void MonoScheduledBehaviour::ScheduleUpdate(float interval, bool repeat) {
    _scheduleUpdateInterval = interval;
    _scheduleRepeat = repeat;
    _scheduledUpdate = true;
    _scheduleUpdateTime = engine::Time::time() + interval;
}

void MonoScheduledBehaviour::Tick() {
    float now = engine::Time::time();
    if (_scheduledUpdate && now > _scheduleUpdateTime) {
        if (_scheduleRepeat)
            _scheduleUpdateTime = now + _scheduleUpdateInterval;  // from now: late frames shift the schedule
        else
            _scheduledUpdate = false;
        // Runs after the schedule fields are settled, so ScheduleUpdate or UnscheduleUpdate called
        // inside the callback keeps its effect.
        OnScheduledUpdate();
    }
    OnUpdate();
}

}  // namespace vq
