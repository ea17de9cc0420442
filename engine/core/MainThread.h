#pragma once
// Hands work from other threads to the main thread; the queue is drained once a frame.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> fn);
    /// Runs everything posted so far, in order; work posted meanwhile waits for the next drain.
    void Drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

class MainThread {
public:
    /// Posts to the running engine's queue (thread-safe).
    static void Post(std::function<void()> fn);
    /// A poster bound to the running engine's queue; safe to call from any thread, even after the engine ended.
    static std::function<void(std::function<void()>)> Poster();
};

}  // namespace engine
