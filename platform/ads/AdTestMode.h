#pragma once

namespace platform {

/// How the mediation stand-in behaves.
enum class AdTestMode {
    Normal,        ///< loads after the load delay; the card runs its full time unless closed
    AlwaysLoaded,  ///< every load succeeds at once
    NeverLoaded,   ///< every load fails after the load delay
    FailToShow,    ///< loads normally, every show fails
    ClosedEarly,   ///< the card closes itself as soon as it can be closed, before any reward
};

}  // namespace platform
