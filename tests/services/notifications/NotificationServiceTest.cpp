/*
 * Runs the notification service in short engine runs and checks the permission, the channel and
 * the three reminders it leaves in a local store. Every run opens a new store on one temporary
 * file, so what a later run knows has come through that file. The clock, time zone and random seed
 * are all set by the tests, which lets fire times be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/ManualClock.h"
#include "services/notifications/NotificationService.h"

using namespace vq;
using platform::DateTime;
using platform::DateTimeKind;
using platform::LocalNotifications;
using platform::TimeSpan;
namespace fs = std::filesystem;

namespace {

// Replaces the process-wide clock, time zone and notification store for one test. The destructor
// puts them back, so nothing leaks into the next test.
class NotificationServiceTest : public ::testing::Test {
protected:
    NotificationServiceTest() {
        engine::Debug::SetStderrEnabled(false);
        platform::TimeZone::SetLocal(std::make_shared<platform::FixedTimeZone>(TimeSpan::FromHours(1).Ticks()));
        platform::Clock::SetCurrent(clock);
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal after it clears leftovers from an earlier process with the same id.
        dir = fs::temp_directory_path() / ("vq-notification-service-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        file = dir / LocalNotifications::FileName;
    }
    ~NotificationServiceTest() override {
        LocalNotifications::SetCurrent(nullptr);
        platform::Clock::SetCurrent(nullptr);
        platform::TimeZone::ResetLocal();
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }

    /// One run of the game: a fresh engine and store on the same file, the service placed and started.
    std::shared_ptr<LocalNotifications> StartRun(int seed, bool userGrants = true) {
        // The engine lives only for this call, while the returned store outlives it and can be
        // inspected afterwards.
        engine::Engine eng{engine::EngineOptions{}};
        engine::Random::InitState(seed);
        auto store = std::make_shared<LocalNotifications>(file);
        // The answer and the current store must be in place before the step below, because the
        // service asks for permission and schedules when it starts.
        store->SetUserAnswer(userGrants);
        LocalNotifications::SetCurrent(store);
        engine::GameObject::Create("NotificationService")->AddComponent<NotificationService>();
        eng.Step(0.1f);
        return store;
    }

    // Gives the index of the title in the table, or the table's size when it is not there. Callers
    // check the upper bound before using the index on the texts.
    static int Row(const platform::ScheduledNotification& n) {
        const auto& titles = NotificationService::notificationTitles;
        return static_cast<int>(std::find(titles.begin(), titles.end(), n.notification.title) - titles.begin());
    }

    std::shared_ptr<platform::ManualClock> clock =
        std::make_shared<platform::ManualClock>(DateTime(2026, 6, 1, 20, 30, 0, DateTimeKind::Utc));
    // The clock's 20:30 UTC in the fixed zone one hour ahead. It is a constant and does not follow
    // clock->Advance.
    const DateTime localNow = DateTime(2026, 6, 1, 21, 30, 0);
    fs::path dir;
    fs::path file;
};

}  // namespace

TEST_F(NotificationServiceTest, StartAsksForThePermissionRegistersTheChannelAndSchedulesThreeReminders) {
    auto store = StartRun(7);
    EXPECT_TRUE(store->HasPermission("android.permission.POST_NOTIFICATIONS"));
    EXPECT_EQ(store->permissionPrompts(), 1);
    ASSERT_EQ(store->channels().size(), 1u);
    EXPECT_EQ(store->channels()[0],
              (platform::NotificationChannel{"VolquarinChannel", "Notifications Channel", "Remind notifications", 3}));

    const auto& s = store->scheduled();
    ASSERT_EQ(s.size(), 3u);
    for (const auto& n : s) {
        EXPECT_EQ(n.channelId, "VolquarinChannel");
        EXPECT_EQ(n.notification.smallIcon, "icon_small");
        EXPECT_EQ(n.notification.fireTime.Kind(), DateTimeKind::Local);
        // Title and text always come from one row.
        const int row = Row(n);
        ASSERT_LT(row, 40);
        EXPECT_EQ(n.notification.text, NotificationService::notificationTexts[row]);
    }
    const TimeSpan first = s[0].notification.fireTime - localNow;
    // The first delay is random but a whole number of hours, so the remainder is zero. The other
    // two fall exactly 24 and 48 hours after the start.
    EXPECT_EQ(first.Ticks() % TimeSpan::TicksPerHour, 0);
    EXPECT_EQ(s[1].notification.fireTime, DateTime(2026, 6, 2, 21, 30, 0));
    EXPECT_EQ(s[2].notification.fireTime, DateTime(2026, 6, 3, 21, 30, 0));
}

TEST_F(NotificationServiceTest, EveryStartReplacesTheRemindersAndAsksForThePermissionOnlyOnce) {
    StartRun(1);
    // Moves local time to 23:30, so reminders from the second run can be told from those of the
    // first, which were set for 21:30.
    clock->Advance(TimeSpan::FromHours(2));
    auto store = StartRun(2);
    ASSERT_EQ(store->scheduled().size(), 3u);
    // The count belongs to the new store: the answer given in the first run was read from the
    // file, so no prompt was needed.
    EXPECT_EQ(store->permissionPrompts(), 0);
    EXPECT_EQ(store->channels().size(), 1u);
    EXPECT_EQ(store->scheduled()[1].notification.fireTime, DateTime(2026, 6, 2, 23, 30, 0));
    EXPECT_EQ(LocalNotifications(file).scheduled().size(), 3u);  // and so does the file
}

TEST_F(NotificationServiceTest, TheFirstReminderFallsThreeToEightWholeHoursAheadAndRowsCoverTheTable) {
    std::set<long long> hours;
    std::set<int> rows;
    // Fixed seeds make the outcome repeatable. The 120 runs draw 360 rows, enough to meet both
    // ends of the table and all six delays.
    for (int seed = 0; seed < 120; ++seed) {
        auto store = StartRun(seed);
        const auto& s = store->scheduled();
        ASSERT_EQ(s.size(), 3u);
        const TimeSpan ahead = s[0].notification.fireTime - localNow;
        ASSERT_EQ(ahead.Ticks() % TimeSpan::TicksPerHour, 0);
        hours.insert(ahead.Ticks() / TimeSpan::TicksPerHour);
        for (const auto& n : s) rows.insert(Row(n));
    }
    EXPECT_EQ(hours, (std::set<long long>{3, 4, 5, 6, 7, 8}));
    // Only the first and last rows are required, which shows that both bounds of the draw are
    // included.
    EXPECT_EQ(*rows.begin(), 0);
    EXPECT_EQ(*rows.rbegin(), 39);
}

TEST_F(NotificationServiceTest, ARefusedPermissionStillLeavesTheRemindersScheduled) {
    auto store = StartRun(3, false);
    EXPECT_FALSE(store->HasPermission("android.permission.POST_NOTIFICATIONS"));
    EXPECT_EQ(store->scheduled().size(), 3u);
    // The user would agree this time, but is not asked again.
    store = StartRun(4, true);
    EXPECT_EQ(store->permissionPrompts(), 0);  // the refusal is remembered
    EXPECT_EQ(store->scheduled().size(), 3u);
}

TEST_F(NotificationServiceTest, TheReminderTableHoldsFortyRowsOfGameText) {
    const auto& titles = NotificationService::notificationTitles;
    const auto& texts = NotificationService::notificationTexts;
    EXPECT_EQ(titles[0], "🕹 You Have A Match");
    EXPECT_EQ(texts[0], "A Player has challenged you to a match!");
    EXPECT_EQ(titles[12], "Kate sent you (1) Rematch");
    EXPECT_EQ(texts[12], "You can’t beat me 😈");
    EXPECT_EQ(titles[39], "📩 (1) New Message");
    EXPECT_EQ(texts[39], "Kate: Let’s rematch now, I will win!");
    // Titles and texts are paired by index, so an empty entry on either side would spoil a
    // reminder.
    for (const auto& t : titles) EXPECT_FALSE(t.empty());
    for (const auto& t : texts) EXPECT_FALSE(t.empty());
}
