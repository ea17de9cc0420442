#include "platform/time/TimeZone.h"

#include <algorithm>
#include <mutex>

#include "platform/time/SystemTimeZone.h"
#include "platform/time/TimeSpan.h"

namespace platform {
namespace {

std::mutex localMutex;

std::shared_ptr<const TimeZone>& LocalSlot() {
    static std::shared_ptr<const TimeZone> zone = std::make_shared<SystemTimeZone>();
    return zone;
}

}  // namespace

// Offsets never change more than once within a day on either side of a wall time, so the
// offsets in force a day before and a day after are the only candidates for it.
TimeZone::Candidates TimeZone::CandidatesFor(int64_t localTicks) const {
    Candidates c;
    c.before = UtcOffsetAt(localTicks - TimeSpan::TicksPerDay);
    c.after = UtcOffsetAt(localTicks + TimeSpan::TicksPerDay);
    c.beforeValid = UtcOffsetAt(localTicks - c.before) == c.before;
    c.afterValid = UtcOffsetAt(localTicks - c.after) == c.after;
    return c;
}

int64_t TimeZone::UtcOffsetForLocal(int64_t localTicks, bool daylightInstance) const {
    Candidates c = CandidatesFor(localTicks);
    if (c.before == c.after) return c.before;
    if (c.beforeValid && c.afterValid)
        return daylightInstance ? std::max(c.before, c.after) : std::min(c.before, c.after);
    if (c.afterValid) return c.after;
    return c.before;  // valid, or a wall time inside a gap
}

int64_t TimeZone::LocalToUtcTicks(int64_t localTicks, bool daylightInstance) const {
    return localTicks - UtcOffsetForLocal(localTicks, daylightInstance);
}

bool TimeZone::IsAmbiguous(int64_t localTicks) const {
    Candidates c = CandidatesFor(localTicks);
    return c.before != c.after && c.beforeValid && c.afterValid;
}

bool TimeZone::IsInvalid(int64_t localTicks) const {
    Candidates c = CandidatesFor(localTicks);
    return c.before != c.after && !c.beforeValid && !c.afterValid;
}

bool TimeZone::IsDaylightInstanceOfAmbiguous(int64_t utcTicks) const {
    int64_t offset = UtcOffsetAt(utcTicks);
    int64_t local = utcTicks + offset;
    Candidates c = CandidatesFor(local);
    return c.before != c.after && c.beforeValid && c.afterValid && offset == std::max(c.before, c.after);
}

std::shared_ptr<const TimeZone> TimeZone::Local() {
    std::lock_guard lock(localMutex);
    return LocalSlot();
}

void TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
    std::lock_guard lock(localMutex);
    LocalSlot() = zone ? std::move(zone) : std::make_shared<SystemTimeZone>();
}

void TimeZone::ResetLocal() { SetLocal(nullptr); }

}  // namespace platform
