#pragma once
// Reminder notifications: each start replaces every pending reminder with three new ones, a few hours, one day
// and two days ahead, each a title and text from one row of the reminder table.

#include <array>
#include <memory>
#include <string>

#include "framework/base/MonoSingleton.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/time/DateTime.h"

namespace vq {

class NotificationService : public MonoSingleton<NotificationService> {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;

    static constexpr const char* NotificationPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* SmallIcon = "icon_small";

    const std::string channelId = "VolquarinChannel";
    static const std::array<std::string, 40> notificationTitles;
    static const std::array<std::string, 40> notificationTexts;

    /// Asks for the permission, registers the channel, cancels everything pending and schedules the reminders.
    void OnStart() override;

private:
    /// Schedules the reminder of a random row at `fireTime`.
    void Schedule(platform::LocalNotifications& store, platform::DateTime fireTime);
};

}  // namespace vq
