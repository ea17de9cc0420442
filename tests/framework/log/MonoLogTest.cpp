/*
 * Pins down the exact text, log type and channel filtering of MonoLog. Messages go through the
 * real logging calls and are read back from a LogCapture, while a manual clock makes the time
 * stamps predictable. The channel list and the clock are global state, so the fixture saves or
 * replaces them before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/log/MonoLog.h"
#include "platform/time/ManualClock.h"

using namespace vq;
using engine::LogCapture;
using engine::LogType;

namespace {
class MonoLogTest : public ::testing::Test {
protected:
    MonoLogTest() {
        engine::Debug::SetStderrEnabled(false);
        clock = std::make_shared<platform::ManualClock>(
            platform::DateTime(2026, 3, 1, 14, 3, 7, 250, platform::DateTimeKind::Utc));
        platform::Clock::SetCurrent(clock);
        // Saved so that a test may replace the channel list without affecting later ones.
        saved = MonoLog::Channels();
    }
    ~MonoLogTest() override {
        MonoLog::SetChannels(saved);
        platform::Clock::SetCurrent(nullptr);
        engine::Debug::SetStderrEnabled(true);
    }
    std::shared_ptr<platform::ManualClock> clock;
    std::vector<MonoLogChannel> saved;
    LogCapture log;
};
}  // namespace

TEST_F(MonoLogTest, DefaultChannelsPrintInfoAndErrorOnly) {
    MonoLog::Log(MonoLogChannel::Debug, "hidden");
    MonoLog::Log(MonoLogChannel::Core, "hidden");
    MonoLog::Log(MonoLogChannel::Info, "Hello");
    // Three calls leave one entry, so the Debug and Core messages were dropped before reaching the
    // engine log.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, "[14:03:07.250] Marnoquest [Info]: Hello");
    EXPECT_EQ(log.entries()[0].type, LogType::Log);
}

TEST_F(MonoLogTest, WarningAndExceptionForms) {
    // The message may be a plain value, here an int. Warnings use a different prefix from info
    // lines and carry no time stamp.
    MonoLog::LogWarning(MonoLogChannel::Error, 42);
    // The exception's own text is appended after the arrow.
    MonoLog::Log(MonoLogChannel::Sound, "clip failed", std::make_exception_ptr(std::runtime_error("inner")));
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].type, LogType::Warning);
    EXPECT_EQ(log.entries()[0].message, "QUARVENT [Error]: 42");
    EXPECT_EQ(log.entries()[1].type, LogType::Exception);  // Sound is off, but Error is on
    EXPECT_EQ(log.entries()[1].message, "QUARVENT [Sound]: clip failed ---> inner");
}

TEST_F(MonoLogTest, ChannelListReplacedAsAWhole) {
    // All is enough by itself to let both Core and Debug through.
    MonoLog::SetChannels({MonoLogChannel::All});
    MonoLog::Log(MonoLogChannel::Core, "a");
    MonoLog::LogWarning(MonoLogChannel::Debug, "b");
    EXPECT_EQ(log.entries().size(), 2u);
    // An empty list silences everything, Error included, even through the overload that takes an
    // exception.
    MonoLog::SetChannels({});
    log.Clear();
    MonoLog::Log(MonoLogChannel::Info, "a");
    MonoLog::Log(MonoLogChannel::Error, "b", nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(MonoLogTest, TimeStampIsUtcTwentyFourHourWithMilliseconds) {
    // Hour 15 would read 03 on a twelve-hour clock, and 5 milliseconds must be padded to 005.
    clock->Set(platform::DateTime(2026, 3, 1, 15, 0, 0, 5, platform::DateTimeKind::Utc));
    EXPECT_EQ(MonoLog::FormatInfo(MonoLogChannel::Info, "x"), "[15:00:00.005] Marnoquest [Info]: x");
}
