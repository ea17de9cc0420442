/*
 * Runs the attribution log against a real file in a temporary folder and reads that file back as
 * JSON, one object per line. The fixture installs a manual clock as the current clock, which makes
 * the time stamps exact, and takes it out again afterwards. A test builds an AttributionSdk on the
 * fixture's path, calls Start, then the Track methods, and judges by return values, parsed lines
 * and captured log text. Start has to come first, because a Track call before it is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Debug.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/time/ManualClock.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class AttributionSdkTest : public ::testing::Test {
protected:
    AttributionSdkTest() {
        engine::Debug::SetStderrEnabled(false);
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process share the path, so it is emptied before and after each of them.
        dir = fs::temp_directory_path() / ("vq-attribution-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // Nothing here creates the data folder, so a successful Start also shows that the missing
        // parent folders get made.
        file = dir / "data" / AttributionSdk::FileName;
        Clock::SetCurrent(clock);
    }
    ~AttributionSdkTest() override {
        Clock::SetCurrent(nullptr);
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }

    // A missing file gives an empty list. A line that is not complete JSON makes parse throw, so a
    // record spread over two lines fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(DateTime(2026, 3, 14, 9, 26, 53, 589, DateTimeKind::Utc));
    fs::path dir;
    fs::path file;
};

}  // namespace

TEST_F(AttributionSdkTest, StartEventsAndRevenueAreAppendedAsJsonLinesInOrder) {
    AttributionSdk sdk(file);
    ASSERT_TRUE(sdk.Start());
    // The clock moves only by this call: 53.589 s plus 2 s gives the 55.589 s expected in the
    // second line.
    clock->Advance(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(sdk.TrackEvent("Finished_Tutorial"));
    EXPECT_TRUE(sdk.TrackAdRevenue("LocalMediation", 0.012, "USD"));
    EXPECT_TRUE(sdk.Start());  // a second start writes nothing

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"time", "2026-03-14T09:26:53.5890000Z"}, {"kind", "start"}}));
    EXPECT_EQ(lines[1],
              (nlohmann::json{{"time", "2026-03-14T09:26:55.5890000Z"}, {"kind", "event"}, {"name", "Finished_Tutorial"}}));
    EXPECT_EQ(lines[2]["kind"], "adRevenue");
    EXPECT_EQ(lines[2]["adPlatform"], "LocalMediation");
    EXPECT_DOUBLE_EQ(lines[2]["revenue"].get<double>(), 0.012);
    EXPECT_EQ(lines[2]["currency"], "USD");
}

TEST_F(AttributionSdkTest, CallsBeforeTheStartAreDroppedAndWriteNothing) {
    engine::LogCapture log;
    AttributionSdk sdk(file);
    EXPECT_FALSE(sdk.TrackEvent("Registered_Username"));
    EXPECT_FALSE(sdk.TrackAdRevenue("LocalMediation", 0.5, "USD"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(log.Contains("not started"));
}

TEST_F(AttributionSdkTest, BadValuesAreRefusedAndLeaveTheFileAsItWas) {
    AttributionSdk sdk(file);
    ASSERT_TRUE(sdk.Start());
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double revenue;
        const char* currency;
    };
    for (const Case& c : {Case{-0.01, "USD"}, Case{std::nan(""), "USD"}, Case{inf, "USD"}, Case{0.1, "usd"},
                          Case{0.1, "US"}, Case{0.1, "USDX"}, Case{0.1, ""}}) {
        SCOPED_TRACE(std::to_string(c.revenue) + " " + c.currency);
        EXPECT_FALSE(sdk.TrackAdRevenue("LocalMediation", c.revenue, c.currency));
    }
    EXPECT_FALSE(sdk.TrackEvent(""));
    EXPECT_TRUE(sdk.TrackAdRevenue("LocalMediation", 0, "EUR"));
    // Two lines are the start and the zero revenue in EUR, so zero is accepted while -0.01 is not,
    // and none of the refused calls left a record.
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(AttributionSdkTest, NamesThatBreakLinesOrAreNotUtf8StayOnOneLine) {
    AttributionSdk sdk(file);
    ASSERT_TRUE(sdk.Start());
    EXPECT_TRUE(sdk.TrackEvent("two\nlines \"quoted\""));
    EXPECT_TRUE(sdk.TrackEvent(std::string("bad \xff byte")));
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["name"], "two\nlines \"quoted\"");
    // The byte FF cannot occur in UTF-8. It comes back as EF BF BD, the encoding of the
    // replacement character U+FFFD, and the text around it is kept.
    EXPECT_EQ(lines[2]["name"], "bad \xEF\xBF\xBD byte");
}

TEST_F(AttributionSdkTest, ALaterRunAppendsToTheSameFile) {
    {
        // The inner scope destroys the first object before the second one opens the same file, as
        // two runs of a program would.
        AttributionSdk first(file);
        first.Start();
        first.TrackEvent("Completed_1_Game");
    }
    AttributionSdk second(file);
    second.Start();
    second.TrackEvent("Completed_3_Games");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["name"], "Completed_1_Game");
    EXPECT_EQ(lines[2]["kind"], "start");
    EXPECT_EQ(lines[3]["name"], "Completed_3_Games");
}

TEST_F(AttributionSdkTest, AFileThatCannotBeWrittenIsReportedAndTheSdkStaysStopped) {
    fs::create_directories(file);  // a folder where the file should be
    engine::LogCapture log;
    AttributionSdk sdk(file);
    EXPECT_FALSE(sdk.Start());
    EXPECT_FALSE(sdk.started());
    EXPECT_TRUE(log.Contains("cannot write"));
}
