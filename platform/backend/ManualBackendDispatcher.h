#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/backend/BackendDispatcher.h"

namespace platform {

/// A dispatcher driven by hand with its own clock: each RunDue is one main-thread frame.
class ManualBackendDispatcher : public BackendDispatcher {
public:
    void Post(std::chrono::milliseconds delay, std::function<void()> answer) override;
    /// What other threads hand over joins the queue, due at once, at the next RunDue.
    ThreadPoster ThreadSafePoster() override;

    /// Moves the dispatcher's clock on.
    void Advance(std::chrono::milliseconds by) { now_ += by; }
    std::chrono::milliseconds Now() const { return now_; }
    /// Runs the answers due now that were posted before this call, earliest due first; returns how many ran.
    int RunDue();
    /// Frame after frame, moves the clock to the next due answer and runs it, until nothing is left.
    /// Throws std::runtime_error after `maxFrames` frames (answers that keep posting answers).
    int RunAll(int maxFrames = 10000);
    std::size_t Pending() const { return queue_.size(); }

private:
    struct Inbox {
        std::mutex mutex;
        std::vector<std::function<void()>> items;
    };
    /// Moves what other threads handed over into the queue.
    void TakeInbox();

    std::chrono::milliseconds now_{0};
    std::uint64_t nextSeq_ = 0;
    std::map<std::pair<std::chrono::milliseconds, std::uint64_t>, std::function<void()>> queue_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

}  // namespace platform
