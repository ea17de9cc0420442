#pragma once
// The local notification store: channels, permissions (asked once, the answer remembered) and the scheduled
// notifications, all kept in one file in the data folder so that they outlive the run. Every change is
// written at once (to a temporary file, then renamed over the old one); a damaged file is logged, kept aside
// and read as empty.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationChannel.h"
#include "platform/notifications/PermissionState.h"

namespace platform {

class LocalNotifications {
public:
    /// The file name used in the data folder.
    static constexpr const char* FileName = "notifications.json";

    explicit LocalNotifications(std::filesystem::path file);

    /// The one the game uses; on first use it keeps its file in the running engine's data folder.
    static std::shared_ptr<LocalNotifications> Current();
    /// Installs the one the game uses; null drops it.
    static void SetCurrent(std::shared_ptr<LocalNotifications> store);

    // Permissions -----------------------------------------------------------------------------------------
    bool HasPermission(const std::string& permission) const;
    PermissionState Permission(const std::string& permission) const;
    /// Asks the user once; later requests ask nothing and keep the first answer.
    void RequestPermission(const std::string& permission);
    /// What the user answers when asked (the stand-in's user); granted by default.
    void SetUserAnswer(bool grant) { userGrants_ = grant; }
    /// How many times the user was actually asked in this run.
    int permissionPrompts() const { return prompts_; }

    // Channels and notifications --------------------------------------------------------------------------
    /// Adds the channel, or updates the one with the same id.
    void RegisterNotificationChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    /// Schedules a notification on a registered channel; its id, or -1 (logged) for an unknown channel or a
    /// notification with neither title nor text.
    int SendNotification(const LocalNotification& notification, const std::string& channelId);
    /// Removes every notification, scheduled or shown.
    void CancelAllNotifications();
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    bool Save();

    std::filesystem::path file_;
    std::map<std::string, PermissionState> permissions_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
    bool userGrants_ = true;
    int prompts_ = 0;

    static inline std::shared_ptr<LocalNotifications> current_;
};

}  // namespace platform
