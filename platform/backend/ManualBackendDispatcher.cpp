/*
 * Keeps posted work in a map ordered by due time and then by a rising sequence number, so answers
 * due at the same moment run in the order they were posted. Work from other threads waits in a
 * mutex-guarded inbox until RunDue or RunAll moves it into that map; the map and the clock have no
 * lock of their own.
 */
#include "platform/backend/ManualBackendDispatcher.h"

#include <stdexcept>

namespace platform {

void ManualBackendDispatcher::Post(std::chrono::milliseconds delay, std::function<void()> answer) {
    queue_.emplace(std::make_pair(now_ + std::max(delay, std::chrono::milliseconds(0)), nextSeq_++), std::move(answer));
}

BackendDispatcher::ThreadPoster ManualBackendDispatcher::ThreadSafePoster() {
    // Held weakly, so work handed over after the dispatcher is gone is dropped.
    std::weak_ptr<Inbox> inbox = inbox_;
    return [inbox](std::function<void()> work) {
        if (auto in = inbox.lock()) {
            std::lock_guard lock(in->mutex);
            in->items.push_back(std::move(work));
        }
    };
}

void ManualBackendDispatcher::TakeInbox() {
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(inbox_->mutex);
        items.swap(inbox_->items);
    }
    for (auto& item : items) Post(std::chrono::milliseconds(0), std::move(item));
}

int ManualBackendDispatcher::RunDue() {
    TakeInbox();
    // Answers posted while this frame runs get numbers from here on and wait for the next call, so
    // one that reposts itself without delay cannot hold the loop.
    const std::uint64_t postedBefore = nextSeq_;
    int ran = 0;
    for (auto it = queue_.begin(); it != queue_.end() && it->first.first <= now_;) {
        if (it->first.second >= postedBefore) {
            ++it;
            continue;
        }
        auto answer = std::move(it->second);
        queue_.erase(it);
        answer();
        ++ran;
        // The answer may have posted more; start again from the earliest.
        it = queue_.begin();
    }
    return ran;
}

int ManualBackendDispatcher::RunAll(int maxFrames) {
    int ran = 0;
    TakeInbox();
    for (int frame = 0; !queue_.empty(); ++frame) {
        if (frame >= maxFrames)
            throw std::runtime_error("backend answers keep coming after " + std::to_string(maxFrames) + " frames");
        now_ = std::max(now_, queue_.begin()->first.first);
        ran += RunDue();
    }
    return ran;
}

}  // namespace platform
