// The notification store: any bytes load as a store or as a damaged file kept aside; a loaded store saves and
// loads again to the same file.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/Debug.h"
#include "platform/notifications/LocalNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetStderrEnabled(false), true);
    (void)quiet;
    const auto folder = fuzz::FreshFolder("notifications");
    const auto file = folder / platform::LocalNotifications::FileName;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Registering a channel saves the whole store.
    const platform::NotificationChannel channel{"fuzz", "Fuzz", "", 3};
    platform::LocalNotifications store(file);
    store.RegisterNotificationChannel(channel);
    std::ifstream in(file, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    fuzz::Require(!saved.empty(), "a loaded store saves");
    platform::LocalNotifications again(file);
    again.RegisterNotificationChannel(channel);
    std::ifstream in2(file, std::ios::binary);
    fuzz::Require(std::string((std::istreambuf_iterator<char>(in2)), {}) == saved, "a saved store loads the same");
    return 0;
}
