/*
 * Finds the offset for an instant by binary search in a list of changes, which the constructor
 * sorts once by start instant.
 */
#include "platform/time/TransitionTimeZone.h"

#include <algorithm>

namespace platform {

TransitionTimeZone::TransitionTimeZone(int64_t initialOffsetTicks, std::vector<Transition> transitions)
    : initial_(initialOffsetTicks), transitions_(std::move(transitions)) {
    std::sort(transitions_.begin(), transitions_.end(),
              [](const Transition& a, const Transition& b) { return a.utcTicks < b.utcTicks; });
}

int64_t TransitionTimeZone::UtcOffsetAt(int64_t utcTicks) const {
    // upper_bound gives the first later change, so one starting exactly at utcTicks already
    // applies; before the first change the initial offset holds.
    auto it = std::upper_bound(transitions_.begin(), transitions_.end(), utcTicks,
                               [](int64_t t, const Transition& tr) { return t < tr.utcTicks; });
    return it == transitions_.begin() ? initial_ : std::prev(it)->offsetTicks;
}

}  // namespace platform
