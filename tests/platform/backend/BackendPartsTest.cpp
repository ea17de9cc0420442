/*
 * Tests the small pieces the backend is built from, each on its own: the arithmetic of statistic
 * periods, the parsing of the configuration, the order in which the manual dispatcher runs its
 * queue, and the file that holds a device id. The schedule tests are pure calculations on seconds
 * since 1970, and the device id tests work on real files in a temporary folder. No client or store
 * takes part.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BackendTestSupport.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/DeviceIdFile.h"
#include "platform/backend/ManualBackendDispatcher.h"
#include "platform/backend/StatisticSchedule.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(StatisticSchedule, PeriodsChangeAtMondayAndAtTheFirstOfTheMonth) {
    struct Case {
        const char* when;
        std::int64_t before, after;  // the last second of a period and the first of the next
        StatisticReset reset;
    };
    // Weeks begin on Monday in UTC. 1970-01-01 was a Thursday, so the first Monday is four days
    // in, at 4 * 86400 = 345600, and a plain division by seven days would put the change in the
    // wrong place.
    const Case cases[] = {
            {"Sunday 2024-01-07 to Monday", 1704671999, 1704672000, StatisticReset::Weekly},
            {"Sunday 1970-01-04 to Monday", 345599, 345600, StatisticReset::Weekly},
            {"2024-02-29 to March (leap year)", 1709251199, 1709251200, StatisticReset::Monthly},
            {"2023-12-31 to January", 1704067199, 1704067200, StatisticReset::Monthly},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatisticSchedule::PeriodIndex(c.reset, c.after),
                  StatisticSchedule::PeriodIndex(c.reset, c.before) + 1)
                << c.when;
        // Goes back to the start of the day two days before the period's last day. For the week
        // that ends at 345599 this is 86400, the Friday, which must share its index with the
        // Sunday.
        EXPECT_EQ(StatisticSchedule::PeriodIndex(c.reset, c.before),
                  StatisticSchedule::PeriodIndex(c.reset, c.before - 3 * 86400 + 1))
                << c.when;
    }
    // A month's index is the year times 12 plus the month counted from zero. 1704067200 is the
    // start of January 2024, so it gives 2024 * 12 + 0 = 24288.
    EXPECT_EQ(StatisticSchedule::PeriodIndex(StatisticReset::Monthly, 1704067200), 2024 * 12);
    EXPECT_EQ(StatisticSchedule::PeriodIndex(StatisticReset::Never, 1704067200), 0);
}

TEST(BackendConfig, ReadsStatisticsQueuesAndTitleData) {
    const auto config = testing::TestConfig();
    EXPECT_EQ(config.TitleId, "T1");
    // An unknown name gives a null pointer, so this has to stop the test before the lines below
    // dereference the result.
    ASSERT_NE(config.FindStatistic("Season"), nullptr);
    EXPECT_EQ(config.FindStatistic("Season")->Aggregation, StatisticAggregation::Sum);
    EXPECT_EQ(config.FindStatistic("Season")->Reset, StatisticReset::Monthly);
    EXPECT_EQ(config.FindStatistic("Total")->Aggregation, StatisticAggregation::Last);
    EXPECT_EQ(config.FindStatistic("Nope"), nullptr);
    EXPECT_EQ(config.FindQueue("Pairs")->DistinctAttribute, "side");
    EXPECT_EQ(config.TitleData.at("Plain"), "text");
}

TEST(BackendConfig, RefusesWhatItCannotUse) {
    // Each text has one thing wrong, in order: the syntax, the outermost type, no title id, an
    // unknown aggregation, an unknown reset, a name used twice, zero versions kept, a queue with
    // nothing but a name, and title data that is not an object.
    const char* bad[] = {
            "not json",
            "[]",
            R"({"Statistics": []})",
            R"({"TitleId": "T", "Statistics": [{"Name": "A", "Aggregation": "Max"}]})",
            R"({"TitleId": "T", "Statistics": [{"Name": "A", "Reset": "Daily"}]})",
            R"({"TitleId": "T", "Statistics": [{"Name": "A"}, {"Name": "A"}]})",
            R"({"TitleId": "T", "Statistics": [{"Name": "A", "VersionsKept": 0}]})",
            R"({"TitleId": "T", "Queues": [{"Name": "Q"}]})",
            R"({"TitleId": "T", "TitleData": []})",
    };
    for (const char* text : bad) EXPECT_THROW(BackendConfig::Parse(text), BackendConfigError) << text;
    EXPECT_THROW(BackendConfig::Load("/nonexistent/config.json"), BackendConfigError);
}

TEST(ManualBackendDispatcher, RunsAnswersByDueTimeThenByPosting) {
    ManualBackendDispatcher d;
    std::string order;
    d.Post(10ms, [&] { order += "b"; });
    d.Post(0ms, [&] { order += "a"; });
    d.Post(10ms, [&] { order += "c"; });
    d.Post(-5ms, [&] { order += "z"; });
    EXPECT_EQ(d.RunDue(), 2);
    // A negative delay counts as due now and not as earlier than now, otherwise "z" would run
    // before the "a" posted ahead of it.
    EXPECT_EQ(order, "az");
    d.Advance(10ms);
    EXPECT_EQ(d.RunDue(), 2);
    EXPECT_EQ(order, "azbc");
    EXPECT_EQ(d.Pending(), 0u);

    // The answer posts itself again each time it runs, so the queue never empties. The limit of 50
    // turns what would be an endless loop into an exception.
    EXPECT_THROW(
            {
                std::function<void()> again = [&] { d.Post(1ms, again); };
                d.Post(0ms, again);
                d.RunAll(50);
            },
            std::runtime_error);
}

TEST(DeviceIdFile, MadeOnceThenKept) {
    testing::TempFolder folder;
    const auto file = DeviceIdFile::DefaultFile(folder.Path() / "data");
    const std::string id = DeviceIdFile::LoadOrCreate(file);
    EXPECT_TRUE(DeviceIdFile::IsValid(id));
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceIdFile::LoadOrCreate(file), id);
    EXPECT_NE(DeviceIdFile::LoadOrCreate(folder / "other.txt"), id);
}

TEST(DeviceIdFile, AFileWithoutAnIdIsKeptAside) {
    testing::TempFolder folder;
    const auto file = folder / "DeviceId.txt";
    std::ofstream(file) << "not an id!\n";
    std::string report;
    const std::string id = DeviceIdFile::LoadOrCreate(file, &report);
    EXPECT_TRUE(DeviceIdFile::IsValid(id));
    EXPECT_NE(report.find("DeviceId.txt.bad"), std::string::npos);
    std::ifstream aside(folder / "DeviceId.txt.bad");
    std::string kept;
    std::getline(aside, kept);
    EXPECT_EQ(kept, "not an id!");
    // The new id was written to the original path, so the next load finds it there and does not
    // make another.
    EXPECT_EQ(DeviceIdFile::LoadOrCreate(file), id);
}

TEST(DeviceIdFile, AnIdCutShortIsDamageAndEachDamagedFileIsKeptApart) {
    testing::TempFolder folder;
    const auto file = folder / "DeviceId.txt";
    const std::string id = DeviceIdFile::LoadOrCreate(file);
    // An id has 32 characters. These files hold 31, 1, 0 and 33 of them, so text that is too long
    // is refused as well as text cut short.
    const std::string damaged[] = {id.substr(0, 31) + "\n", id.substr(0, 1), "", id + "0\n"};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE("file \"" + damaged[i] + "\"");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged[i];
        std::string report;
        const std::string fresh = DeviceIdFile::LoadOrCreate(file, &report);
        EXPECT_NE(fresh, id);
        EXPECT_TRUE(DeviceIdFile::IsValid(fresh));
        // The first damaged file gets the plain ending .bad, and later ones get a number: .bad1,
        // .bad2, .bad3.
        const auto aside = folder / ("DeviceId.txt.bad" + (i == 0 ? std::string() : std::to_string(i)));
        EXPECT_NE(report.find(aside.string()), std::string::npos) << report;
        EXPECT_NE(report.find("new account"), std::string::npos) << report;
    }
    // Checked after all four rounds, because only then would a later file that had overwritten an
    // earlier one show. The binary mode compares the exact bytes, line ends included.
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        std::ifstream in(folder / ("DeviceId.txt.bad" + (i == 0 ? std::string() : std::to_string(i))),
                         std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), damaged[i]);
    }
}

}  // namespace
}  // namespace platform
