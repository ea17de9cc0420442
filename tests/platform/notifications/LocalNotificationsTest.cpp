/*
 * Exercises a notification store that saves its state to one JSON file: permission answers,
 * channels, scheduled notifications and the next id. Several tests change a store inside an inner
 * block, then build another on the same path and check what it loads, which plays the next run of
 * the app. A channel must be registered before a notification can be sent to it. The fixture pins
 * the local time zone to two hours ahead of UTC, since fire times are kept as local times.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/TimeSpan.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

const std::string Post = "android.permission.POST_NOTIFICATIONS";
const NotificationChannel Channel{"GameChannel", "Notifications Channel", "Remind notifications", 3};

class LocalNotificationsTest : public ::testing::Test {
protected:
    LocalNotificationsTest() {
        engine::Debug::SetStderrEnabled(false);
        // A set offset makes the expected clock times and the "+02:00" in the file independent of
        // the machine. It is process-wide, so the destructor resets it.
        TimeZone::SetLocal(std::make_shared<FixedTimeZone>(TimeSpan::FromHours(2).Ticks()));
        dir = fs::temp_directory_path() / ("vq-notifications-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // The folder does not exist yet at this point; a test that writes the file itself has to
        // create it first.
        file = dir / LocalNotifications::FileName;
    }
    ~LocalNotificationsTest() override {
        TimeZone::ResetLocal();
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }

    static LocalNotification Reminder(std::string title, DateTime at) {
        return LocalNotification{std::move(title), "Come get your FREE COINS!", "icon_small", at};
    }

    fs::path dir;
    fs::path file;
};

}  // namespace

TEST_F(LocalNotificationsTest, PermissionIsAskedOnceAndTheAnswerIsRememberedAcrossRuns) {
    for (bool grant : {true, false}) {
        SCOPED_TRACE(grant);
        // The answer from the first round is on disk and would be remembered in the second, so the
        // file has to go.
        fs::remove_all(dir);
        {
            LocalNotifications store(file);
            // This sets what the prompt will be answered with; the permission itself stays
            // NotAsked until it is requested.
            store.SetUserAnswer(grant);
            EXPECT_EQ(store.Permission(Post), PermissionState::NotAsked);
            EXPECT_FALSE(store.HasPermission(Post));
            store.RequestPermission(Post);
            // With the opposite answer lined up, a second prompt would flip the stored result, so
            // the checks below would catch it even without the prompt count.
            store.SetUserAnswer(!grant);
            store.RequestPermission(Post);
            EXPECT_EQ(store.permissionPrompts(), 1);
            EXPECT_EQ(store.HasPermission(Post), grant);
        }
        // This store loads the earlier answer from the file, so its own prompt count stays 0 and
        // the opposite answer has no effect.
        LocalNotifications next(file);
        next.SetUserAnswer(!grant);
        next.RequestPermission(Post);
        EXPECT_EQ(next.permissionPrompts(), 0);
        EXPECT_EQ(next.Permission(Post), grant ? PermissionState::Granted : PermissionState::Denied);
        EXPECT_EQ(next.Permission("android.permission.CAMERA"), PermissionState::NotAsked);
    }
}

TEST_F(LocalNotificationsTest, ScheduledNotificationsKeepTheirTextsFireTimesAndChannelAcrossRuns) {
    // Five hours after 22:15 is 03:15 on the next day, so the date has to roll over along with the
    // time.
    const DateTime now(2026, 5, 3, 22, 15, 0, DateTimeKind::Local);
    {
        LocalNotifications store(file);
        store.RegisterNotificationChannel(Channel);
        EXPECT_EQ(store.SendNotification(Reminder("🕹 You Have A Match", now.AddHours(5)), Channel.id), 1);
        EXPECT_EQ(store.SendNotification(Reminder("Free Coins 🍒", now.AddDays(1)), Channel.id), 2);
    }
    LocalNotifications next(file);
    ASSERT_EQ(next.channels().size(), 1u);
    EXPECT_EQ(next.channels()[0], Channel);
    ASSERT_EQ(next.scheduled().size(), 2u);
    const auto& first = next.scheduled()[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.channelId, "GameChannel");
    EXPECT_EQ(first.notification.title, "🕹 You Have A Match");
    EXPECT_EQ(first.notification.text, "Come get your FREE COINS!");
    EXPECT_EQ(first.notification.smallIcon, "icon_small");
    EXPECT_EQ(first.notification.fireTime, DateTime(2026, 5, 4, 3, 15, 0));
    EXPECT_EQ(first.notification.fireTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(next.scheduled()[1].notification.fireTime, DateTime(2026, 5, 4, 22, 15, 0));
    // The file itself names the fire time with its offset.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("2026-05-04T03:15:00.0000000+02:00"), std::string::npos);
}

TEST_F(LocalNotificationsTest, CancellingRemovesEveryNotificationAndIdsAreNotReused) {
    {
        LocalNotifications store(file);
        store.RegisterNotificationChannel(Channel);
        store.SendNotification(Reminder("a", DateTime(2026, 1, 1, 10, 0, 0, DateTimeKind::Local)), Channel.id);
        store.SendNotification(Reminder("b", DateTime(2026, 1, 1, 11, 0, 0, DateTimeKind::Local)), Channel.id);
        store.CancelAllNotifications();
        EXPECT_TRUE(store.scheduled().empty());
    }
    LocalNotifications next(file);
    EXPECT_TRUE(next.scheduled().empty());
    EXPECT_EQ(next.channels().size(), 1u);  // channels stay
    // Ids 1 and 2 were used and cancelled. Getting 3 here shows that the next id is saved apart
    // from the list, which is empty after loading.
    EXPECT_EQ(next.SendNotification(Reminder("c", DateTime(2026, 1, 2)), Channel.id), 3);
}

TEST_F(LocalNotificationsTest, FireTimesInUtcOrWithoutAKindAreKeptAsLocalTimes) {
    LocalNotifications store(file);
    store.RegisterNotificationChannel(Channel);
    // 10:00 UTC becomes 12:00 in the pinned zone, while a time without a kind is taken as local
    // already and keeps its 10:00.
    store.SendNotification(Reminder("utc", DateTime(2026, 1, 1, 10, 0, 0, DateTimeKind::Utc)), Channel.id);
    store.SendNotification(Reminder("plain", DateTime(2026, 1, 1, 10, 0, 0)), Channel.id);
    EXPECT_EQ(store.scheduled()[0].notification.fireTime, DateTime(2026, 1, 1, 12, 0, 0));
    EXPECT_EQ(store.scheduled()[1].notification.fireTime, DateTime(2026, 1, 1, 10, 0, 0));
    for (auto& s : store.scheduled()) EXPECT_EQ(s.notification.fireTime.Kind(), DateTimeKind::Local);
}

TEST_F(LocalNotificationsTest, ChannelsAreUpdatedByIdAndUnknownChannelsOrEmptyNotificationsAreRefused) {
    engine::LogCapture log;
    LocalNotifications store(file);
    EXPECT_EQ(store.SendNotification(Reminder("early", DateTime(2026, 1, 1)), Channel.id), -1);
    store.RegisterNotificationChannel(Channel);
    NotificationChannel renamed = Channel;
    renamed.name = "Reminders";
    store.RegisterNotificationChannel(renamed);
    ASSERT_EQ(store.channels().size(), 1u);
    EXPECT_EQ(store.channels()[0].name, "Reminders");
    EXPECT_EQ(store.SendNotification(Reminder("elsewhere", DateTime(2026, 1, 1)), "OtherChannel"), -1);
    EXPECT_EQ(store.SendNotification(LocalNotification{"", "", "icon_small", DateTime(2026, 1, 1)}, Channel.id), -1);
    EXPECT_TRUE(store.scheduled().empty());
    EXPECT_TRUE(log.Contains("no channel \"OtherChannel\""));
}

TEST_F(LocalNotificationsTest, ASecondDamagedFileIsKeptBesideTheFirst) {
    fs::create_directories(dir);
    std::ofstream(file) << "first";
    // The constructor does the loading and moves the damaged file away. Braces matter: with
    // parentheses this statement would declare a new variable called file.
    LocalNotifications{file};
    std::ofstream(file) << "second";
    LocalNotifications{file};
    auto first = file, second = file;
    first += ".damaged";
    second += ".damaged1";
    std::ifstream a(first), b(second);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(a)), {}), "first");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(b)), {}), "second");
}

TEST_F(LocalNotificationsTest, TwoProcessesSavingIntoOneFileDoNotSpoilEachOthersSaves) {
    // Two stores on one path play the two processes. Each thread uses its own store, so what they
    // share is the file.
    LocalNotifications first(file), second(file);
    engine::LogCapture log;
    auto save = [&](LocalNotifications& store) {
        for (int i = 0; i < 200; ++i) store.RegisterNotificationChannel(Channel);  // saves every time
    };
    std::thread a(save, std::ref(first));
    std::thread b(save, std::ref(second));
    a.join();
    b.join();
    // The message part is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Messages(engine::LogType::Error).front();
    EXPECT_EQ(LocalNotifications(file).channels().size(), 1u);
    // Nothing else may remain in the folder, neither a temporary file nor one set aside as
    // damaged.
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), file.filename());
}

TEST_F(LocalNotificationsTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Some entries are valid JSON with numbers an id cannot use: 4294967297 is 2^32 + 1 and would
    // turn into 1 if cut to 32 bits, while 2147483647 is the largest int32_t and leaves no room
    // for a following id.
    const char* damaged[] = {
        "not json",
        R"({"permissions":{},"channels":[],"notifications":[{"id":1,"channel":"c","title":"t","text":"x",)"
        R"("smallIcon":"i","fireTime":"yesterday"}],"nextId":2})",
        R"({"permissions":{"p":"maybe"},"channels":[],"notifications":[],"nextId":1})",
        R"({"permissions":{},"channels":[{"id":"c"}],"notifications":[],"nextId":1})",
        R"([1,2,3])",
        R"({"permissions":{},"channels":[],"notifications":[],"nextId":1e20})",
        R"({"permissions":{},"channels":[],"notifications":[],"nextId":2147483647})",
        R"({"permissions":{},"channels":[{"id":"c","name":"n","description":"d","importance":-1e20}],)"
        R"("notifications":[],"nextId":1})",
        R"({"permissions":{},"channels":[],"notifications":[{"id":4294967297,"channel":"c","title":"t","text":"x",)"
        R"("smallIcon":"i","fireTime":"2026-01-01T00:00:00Z"}],"nextId":2})",
        R"({"permissions":{},"channels":[],"notifications":[{"id":2147483647,"channel":"c","title":"t","text":"x",)"
        R"("smallIcon":"i","fireTime":"2026-01-01T00:00:00Z"}],"nextId":2})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file) << text;
        // The capture has to exist before the store, because the damage is logged while the
        // constructor loads.
        engine::LogCapture log;
        LocalNotifications store(file);
        EXPECT_TRUE(store.scheduled().empty());
        EXPECT_TRUE(store.channels().empty());
        EXPECT_TRUE(log.Contains("is damaged"));
        auto aside = file;
        aside += ".damaged";
        ASSERT_TRUE(fs::exists(aside));
        std::ifstream in(aside);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), text);
        // And it works from there.
        store.RegisterNotificationChannel(Channel);
        // Numbering starts again at 1, even for texts above that named 2 as the next id.
        EXPECT_EQ(store.SendNotification(Reminder("again", DateTime(2026, 1, 1)), Channel.id), 1);
        EXPECT_EQ(LocalNotifications(file).scheduled().size(), 1u);
    }
}
