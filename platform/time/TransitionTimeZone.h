#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/time/TimeZone.h"

namespace platform {

/// A zone given by its offset before the first transition and a list of (UTC instant, new offset) changes.
class TransitionTimeZone final : public TimeZone {
public:
    struct Transition {
        int64_t utcTicks;     ///< instant the new offset starts
        int64_t offsetTicks;  ///< offset in force from then on
    };
    TransitionTimeZone(int64_t initialOffsetTicks, std::vector<Transition> transitions);
    int64_t UtcOffsetAt(int64_t utcTicks) const override;

private:
    int64_t initial_;
    std::vector<Transition> transitions_;
};

}  // namespace platform
