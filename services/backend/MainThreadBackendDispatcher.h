#pragma once

#include "platform/backend/BackendDispatcher.h"

namespace vq {

/// Delivers backend answers through the running engine's main-thread queue, once the delay has passed on the
/// engine's real-time clock (the virtual one in headless runs).
class MainThreadBackendDispatcher : public platform::BackendDispatcher {
public:
    void Post(std::chrono::milliseconds delay, std::function<void()> answer) override;
    /// The running engine's queue, drained at the start of each frame.
    ThreadPoster ThreadSafePoster() override;
};

}  // namespace vq
