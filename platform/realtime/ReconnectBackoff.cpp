#include "platform/realtime/ReconnectBackoff.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

ReconnectBackoff::ReconnectBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max, double randomization,
                                   std::uint64_t seed)
    : first_(first), max_(max), randomization_(randomization), random_(seed) {
    if (first.count() <= 0 || max < first) throw std::invalid_argument("backoff: need 0 < first <= max");
    if (!(randomization >= 0.0 && randomization < 1.0)) {
        throw std::invalid_argument("backoff: randomization must lie in [0, 1)");
    }
}

std::chrono::milliseconds ReconnectBackoff::Next() {
    // The exponent stops growing long before a double could overflow; by then the cap rules anyway.
    const int exponent = std::min(attempts_, 40);
    if (attempts_ < 1'000'000) ++attempts_;
    double ms = static_cast<double>(first_.count()) * std::ldexp(1.0, exponent);
    if (randomization_ > 0.0) {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double deviation = std::floor(unit(random_) * randomization_ * ms);
        ms = std::bernoulli_distribution(0.5)(random_) ? ms + deviation : ms - deviation;
    }
    ms = std::min(ms, static_cast<double>(max_.count()));
    return std::chrono::milliseconds(static_cast<long long>(ms));
}

}  // namespace platform
