#pragma once

#include <string>

namespace platform {

/// A notification channel: the user's settings for a group of notifications.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 3 is the platform's default importance.
    int importance = 3;

    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace platform
