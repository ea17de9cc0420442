/*
 * Collects callables under a mutex and runs them in batches on whichever thread calls Drain.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    // Swapping the batch out lets the callables run without the lock, so one may call Post without
    // deadlocking.
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(mutex_);
        items.swap(items_);
    }
    for (auto& fn : items) {
        // Caught per item, so one that throws does not stop the rest.
        try {
            fn();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void MainThread::Post(std::function<void()> fn) { Engine::Current().mainQueue()->Post(std::move(fn)); }

std::function<void(std::function<void()>)> MainThread::Poster() {
    // The weak pointer does not keep the queue alive; work posted after it is gone is dropped.
    std::weak_ptr<MainThreadQueue> q = Engine::Current().mainQueue();
    return [q](std::function<void()> fn) {
        if (auto queue = q.lock()) queue->Post(std::move(fn));
    };
}

}  // namespace engine
