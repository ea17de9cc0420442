#pragma once

#include "platform/ads/AdUnit.h"

namespace platform {

/// The full-screen ad on show, as a window draws it.
struct AdCard {
    AdUnit unit = AdUnit::Interstitial;
    double elapsedSeconds = 0;
    double durationSeconds = 0;
    double closableAfterSeconds = 0;

    bool closable() const { return elapsedSeconds >= closableAfterSeconds; }
    double secondsLeft() const { return durationSeconds > elapsedSeconds ? durationSeconds - elapsedSeconds : 0; }
};

}  // namespace platform
