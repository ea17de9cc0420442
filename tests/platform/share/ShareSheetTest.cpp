/*
 * Runs a ShareSheet against files in a temporary folder and checks the result given to the
 * callback, the texts read back and the lines on disk. The fixture installs a clock set to a fixed
 * time, so the time in a record is known, and it collects the callback results in the order they
 * come.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Debug.h"
#include "platform/share/ShareSheet.h"
#include "platform/time/ManualClock.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class ShareSheetTest : public ::testing::Test {
protected:
    ShareSheetTest() {
        engine::Debug::SetStderrEnabled(false);
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("vq-share-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // Members are initialised before the constructor body runs, so `clock` is set here
        // although it is declared below.
        Clock::SetCurrent(clock);
    }
    ~ShareSheetTest() override {
        Clock::SetCurrent(nullptr);
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }

    std::vector<ShareResult> results;
    std::function<void(ShareResult)> Record() {
        return [this](ShareResult r) { results.push_back(r); };
    }

    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(DateTime(2026, 3, 14, 9, 26, 53, 589, DateTimeKind::Utc));
    fs::path dir;
};

}  // namespace

TEST_F(ShareSheetTest, SharedTextsAreKeptInTheirOrderWithTheirTime) {
    ShareSheet sheet(dir / "data" / ShareSheet::FileName);
    // A curly quote, a variation selector and emoji beyond 16 bits have to come back unchanged.
    const std::string code = "Let\u2019s Volquarin! Code: \u2764\uFE0F\U0001F49A\U0001F499";
    sheet.Share(code, Record());
    sheet.Share("second", Record());
    EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Shared, ShareResult::Shared}));
    EXPECT_EQ(sheet.Texts(), (std::vector<std::string>{code, "second"}));

    std::ifstream in(sheet.file());
    std::string first;
    std::getline(in, first);
    const auto line = nlohmann::json::parse(first);
    // 589 ms is written with seven decimals, one per tick of 100 ns: .5890000.
    EXPECT_EQ(line["time"], "2026-03-14T09:26:53.5890000Z");
    EXPECT_EQ(line["text"], code);
    EXPECT_STREQ(ShareResultName(ShareResult::Shared), "Shared");
}

TEST_F(ShareSheetTest, NothingToShareOrNowhereToWriteClosesAsNotShared) {
    engine::LogCapture log;
    ShareSheet sheet(dir / "data" / ShareSheet::FileName);
    // An empty text is answered with NotShared and not kept, so Texts() stays empty below.
    sheet.Share("", Record());
    // A folder where the file should be: the write fails.
    fs::create_directories(dir / "blocked" / ShareSheet::FileName);
    ShareSheet blocked(dir / "blocked" / ShareSheet::FileName);
    blocked.Share("text", Record());
    EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::NotShared, ShareResult::NotShared}));
    EXPECT_TRUE(sheet.Texts().empty());
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_STREQ(ShareResultName(ShareResult::NotShared), "NotShared");
}
