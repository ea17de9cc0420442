/*
 * Holds each backend answer back by putting it through the main-thread queue again and again until
 * the engine's real-time clock reaches its due time, so it runs in the first pass that finds it
 * due.
 */
#include "services/backend/MainThreadBackendDispatcher.h"

#include <memory>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace vq {
namespace {

using Poster = std::function<void(std::function<void()>)>;

/// Hands the answer to the queue frame after frame until it is due.
void PostWhenDue(const Poster& post, double due, std::shared_ptr<std::function<void()>> answer) {
    // The lambda owns copies of the poster and the shared pointer because it runs after this call
    // has returned; sharing spares copying the answer on every round.
    post([post, due, answer] {
        if (engine::Time::realtimeSinceStartupAsDouble() >= due) (*answer)();
        else PostWhenDue(post, due, answer);
    });
}

}  // namespace

void MainThreadBackendDispatcher::Post(std::chrono::milliseconds delay, std::function<void()> answer) {
    // Dividing by 1000.0 keeps the fraction: 250 ms become 0.25 s.
    const double due = engine::Time::realtimeSinceStartupAsDouble() + static_cast<double>(delay.count()) / 1000.0;
    PostWhenDue(engine::MainThread::Poster(), due, std::make_shared<std::function<void()>>(std::move(answer)));
}

platform::BackendDispatcher::ThreadPoster MainThreadBackendDispatcher::ThreadSafePoster() {
    return engine::MainThread::Poster();
}

}  // namespace vq
