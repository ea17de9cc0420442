#pragma once

#include <chrono>
#include <functional>

namespace platform {

/// Where backend answers go: the owner runs them on the main thread, later.
class BackendDispatcher {
public:
    virtual ~BackendDispatcher() = default;
    /// Queues `answer` to run on the main thread once `delay` has passed; never runs it inside this call.
    virtual void Post(std::chrono::milliseconds delay, std::function<void()> answer) = 0;
};

}  // namespace platform
