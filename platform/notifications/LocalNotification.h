#pragma once

#include <string>

#include "platform/time/DateTime.h"

namespace platform {

/// One local notification to show at a time.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    /// When it shows; a local time (an unspecified one is read as local).
    DateTime fireTime;
};

/// A notification kept in the store, with its id and channel.
struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

}  // namespace platform
