#pragma once

#include <string>

#include "app/records/Enums.h"

namespace vq {

/// A drop in play over a hole, as scoring consumes it.
class MatchDrop {
public:
    virtual ~MatchDrop() = default;
    vq::DropType DropType = vq::DropType::RedBomb;
    /// The hole the drop sits over, 0 to 4.
    int HoleId = 0;
    /// A negative multiplier.
    bool IsNegative = false;
    int Multiplier = 0;
    /// The pick-up, started after scoring removed the drop from its list; `text` is shown as it goes.
    virtual void DestroyItem(const std::string& text) {}
};

}  // namespace vq
