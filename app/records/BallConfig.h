#pragma once

#include <vector>

#include "app/records/BallSO.h"

namespace vq {

/// The ball catalogue: the ball with id i at position i.
struct BallConfig {
    std::vector<BallSO> Balls;
};

}  // namespace vq
