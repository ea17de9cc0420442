#pragma once
// The mobile platform's dependency check. Nothing is missing on this platform: the check answers with its
// configured status (Available by default) on a worker thread.

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/social/DependencyStatus.h"

namespace platform {

class DependencyCheck {
public:
    explicit DependencyCheck(DependencyStatus answer = DependencyStatus::Available) : answer_(answer) {}
    /// Waits for the checks still running.
    ~DependencyCheck();
    DependencyCheck(const DependencyCheck&) = delete;
    DependencyCheck& operator=(const DependencyCheck&) = delete;

    /// The one the game uses; made on first use.
    static std::shared_ptr<DependencyCheck> Current();
    static void SetCurrent(std::shared_ptr<DependencyCheck> check);

    /// Checks and fixes the dependencies; `done` runs on a worker thread with the status.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    /// Waits until every check started so far has answered.
    void Wait();

private:
    DependencyStatus answer_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;

    static inline std::shared_ptr<DependencyCheck> current_;
};

}  // namespace platform
