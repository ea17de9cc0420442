#pragma once

#include <chrono>
#include <functional>

namespace platform {

/// Where backend answers go: the owner runs them on the main thread, later.
class BackendDispatcher {
public:
    /// Hands work to the main thread from any thread; safe to call after the dispatcher has gone (the work is
    /// then dropped).
    using ThreadPoster = std::function<void(std::function<void()>)>;

    virtual ~BackendDispatcher() = default;
    /// Queues `answer` to run on the main thread once `delay` has passed; never runs it inside this call.
    virtual void Post(std::chrono::milliseconds delay, std::function<void()> answer) = 0;
    /// A poster for the worker threads of the network: what it is given runs on the main thread at the owner's
    /// next turn.
    virtual ThreadPoster ThreadSafePoster() = 0;
};

}  // namespace platform
