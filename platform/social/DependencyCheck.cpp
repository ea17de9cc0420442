/*
 * Answers each check on a worker thread of its own and joins those threads in Wait, which the
 * destructor also runs.
 */
#include "platform/social/DependencyCheck.h"

#include <string>

#include "engine/core/Debug.h"

namespace platform {

DependencyCheck::~DependencyCheck() { Wait(); }

std::shared_ptr<DependencyCheck> DependencyCheck::Current() {
    if (!current_) current_ = std::make_shared<DependencyCheck>();
    return current_;
}

void DependencyCheck::SetCurrent(std::shared_ptr<DependencyCheck> check) { current_ = std::move(check); }

void DependencyCheck::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    const DependencyStatus answer = answer_;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([answer, done = std::move(done)] {
        engine::Debug::Log("Mobile platform: dependencies checked: " + std::string(ToString(answer)));
        if (done) done(answer);
    });
}

void DependencyCheck::Wait() {
    // Joining happens outside the lock, so a callback that starts another check is not stuck on
    // the mutex while Wait waits for it. `done` must not call Wait, since a thread cannot join
    // itself.
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

}  // namespace platform
