/*
 * Makes the default app handle once, under a lock, and gives the same instance to every caller.
 */
#include "platform/social/PlatformApp.h"

#include <mutex>

namespace platform {

std::shared_ptr<PlatformApp> PlatformApp::DefaultInstance() {
    static std::mutex m;
    static std::shared_ptr<PlatformApp> app;
    std::lock_guard lock(m);
    if (!app) app = std::make_shared<PlatformApp>("default");
    return app;
}

}  // namespace platform
